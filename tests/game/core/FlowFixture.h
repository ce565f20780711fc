/*
 * Builds a small game as JSON text, loads it into a test engine and steps it frame by frame. SetUp
 * clears the class-wide state of the game, then installs recorders that write into the fixture's
 * own vectors, and puts the catalogue, controllers and scenes in the asset store. A test then
 * calls Start or StartToTitle, drives the returned GameManager through GoToTheme, RunMission or
 * the event bus, and compares screen state, events_, trace_ and adCalls_ with what it expects.
 * TearDown withdraws the recorders and the current device and preferences before those members go.
 */
#pragma once
// The start scene in miniature: GameManager with its screens and popup windows (each driven by a
// small state machine), a logo animation that announces its end through a state behaviour, three
// theme scenes and a mission scene in the build list, a catalogue, a fresh data folder, and
// recorders for the bus, the trace and the advertisement calls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/foundation/GameTrace.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/services/AdvMonoSingleton.h"
#include "game/services/AdvertisementsManager.h"
#include "game/services/AnalyticsServices.h"
#include "game/services/FirebaseAnalyticEvents.h"
#include "game/ui/buttons/UIButton.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace flow_test {

// Every advertisement request, in order; interstitial continuations are kept until released.
class RecordingAds : public Main::IAdvertisementService {
 public:
  // Holds a reference to the caller's list, so the list has to outlive this object. A test can
  // therefore read and clear the calls through the fixture without having the service at hand.
  explicit RecordingAds(std::vector<std::string>& calls) : calls_(calls) {}
  void Initialize(std::function<void()> complete) override {
    calls_.push_back("Initialize");
    // Completes at once, inside the call, so code waiting for the advertisements goes on without a
    // frame being run. The check is needed because calling an empty std::function throws.
    if (complete) complete();
  }
  void CreateBanner() override { calls_.push_back("CreateBanner"); }
  void BannerShow(bool isShow) override {
    calls_.push_back(isShow ? "BannerShow true" : "BannerShow false");
  }
  void CreateAndLoadInterstitialAd() override { calls_.push_back("CreateAndLoadInterstitialAd"); }
  void ShowInterstitial(std::function<void()> callBack) override {
    calls_.push_back("ShowInterstitial");
    // While holding, the continuation is stored and the caller is left waiting until the test
    // invokes the entry in pending. Otherwise it runs before ShowInterstitial returns, as if the
    // advertisement had closed immediately.
    if (holdInterstitial)
      pending.push_back(std::move(callBack));
    else if (callBack)
      callBack();
  }
  bool holdInterstitial = false;
  std::vector<std::function<void()>> pending;

 private:
  std::vector<std::string>& calls_;
};

// Tests edit this text by searching it, so its spelling matters: WithGameSettings looks for
// "delayAutoStart": 2, and other tests look for a mission's "missionSceneID" with its comma or for
// a scene path. t1_tidy and t2_sea share one scene file, so a loaded mission scene does not tell
// which of them was chosen. The reward of t1_tidy belongs to Theme01 and that of t2_sea to
// Theme02, while t3_broken and Theme03 have none.
inline const char* kCatalogue = R"({
  "gameSettings": {
    "themeDataSettings": [
      {"themeName": "Home", "themeSceneID": "home", "themeTitle": "Theme01",
       "themeScene": {"scenePath": "test/theme1.json"},
       "themeMusic": "", "themeBackground": ""},
      {"themeName": "Lighthouse", "themeSceneID": "lighthouse", "themeTitle": "Theme02",
       "themeScene": {"scenePath": "test/theme2.json"}},
      {"themeName": "Forest", "themeSceneID": "forest", "themeTitle": "Theme03",
       "themeScene": {"scenePath": "test/theme3.json"}}],
    "missionDataSettings": [
      {"missionName": "Tidy", "missionSceneID": "t1_tidy", "missionScene": {"scenePath": "test/mission.json"}},
      {"missionName": "Sea", "missionSceneID": "t2_sea", "missionScene": {"scenePath": "test/mission.json"}},
      {"missionName": "Broken", "missionSceneID": "t3_broken", "missionScene": {"scenePath": "test/broken.json"}}],
    "rewardItems": [
      {"item_name": "ball", "missionID": "t1_tidy", "themeTitle": "Theme01"},
      {"item_name": "shell", "missionID": "t2_sea", "themeTitle": "Theme02"}],
    "playableCharacters": [{"name": "Papa"}, {"name": "Mama"}, {"name": "Masha"}, {"name": "Misha"},
                           {"name": "Tobbel"}],
    "delayAutoStart": 2
  }})";

// A controller with the flow's parameters and one state.
inline const char* kScreenController = R"({
  "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"},
                 {"name": "Next", "type": "trigger"}, {"name": "CameraOn", "type": "bool"},
                 {"name": "Roll", "type": "bool"}, {"name": "MusicOn", "type": "bool"},
                 {"name": "SoundOn", "type": "bool"}],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})";

// Half a second of logo, then a state whose entry announces the end of the logo.
inline const char* kLogoController = R"({
  "layers": [{"name": "Base", "states": [
    {"name": "Logo", "clip": {"length": 0.5}, "transitions": [{"to": "Shown", "exitTime": 1}]},
    {"name": "Shown", "behaviours": [{"type": "AnimatorStateEvent", "isTriggerOnEnter": true,
                                      "onStateEvent": "OnShowLogoComplete"}]}]}]})";

// One root object in the shared screen controller's care. The strings are pasted into the JSON
// unescaped, so quotes or backslashes in them would break the scene text.
inline std::string Window(const std::string& id, const std::string& name,
                          const std::string& component) {
  // The separating comma belongs to the optional part. "UIScreenSettings" gives a second entry
  // after the Animator, while an empty component adds nothing and leaves a valid one-element
  // array.
  std::string c = component.empty() ? "" : R"(, {"type": ")" + component + R"("})";
  return R"({"id": ")" + id + R"(", "name": ")" + name +
         R"(", "components": [{"type": "Animator", "controller": "test/screen.controller.json"})" +
         c + "]}";
}

// `extraObjects`: more objects for the scene, each written with a leading comma.
inline std::string StartScene(const std::string& gameManagerExtra,
                              const std::string& extraObjects = "") {
  // gameManagerExtra lands directly after the last GameManager field, so it too has to begin with
  // a comma, as in , "field": 1. The "ref" values name the "id" of objects further down in the
  // same text, and renaming an id means changing both places. The settings, exit, mission begin
  // and mission abort windows have no such reference here.
  return R"({"objects": [
    {"id": "gm", "name": "GameManager", "components": [{"type": "GameManager",
      "screen_Loading": {"ref": "loading", "component": "Animator"},
      "screen_Theme_Loading": {"ref": "themeLoading", "component": "Animator"},
      "screen_Title_Background": {"ref": "titleBg", "component": "Animator"},
      "gm_blackscreen": {"ref": "black"},
      "popupWindow_Mission_Loading": {"ref": "missionLoading", "component": "Animator"},
      "popupWindow_Mission_End": {"ref": "missionEnd", "component": "Animator"},
      "popupWindow_RewardShowcase": {"ref": "showcase", "component": "Animator"},
      "popupWindow_NewAward": {"ref": "newAward", "component": "Animator"},
      "supportMailAddress": "help@brightway.example",
      "storePageUrl": "https://store.example/brightway")" +
         gameManagerExtra + R"(}]},
    {"id": "loading", "name": "LoadingScreen", "components": [
      {"type": "Animator", "controller": "test/screen.controller.json"}],
      "children": [{"id": "logo", "name": "Logo", "components": [
        {"type": "Animator", "controller": "test/logo.controller.json"}]}]},
    )" + Window("titleBg", "TitleBackground", "") +
         "," + Window("themeLoading", "ThemeLoadingScreen", "UIScreenThemeLoading") + "," +
         Window("settings", "SettingsScreen", "UIScreenSettings") + "," +
         Window("missionLoading", "MissionLoadingWindow", "UIPopupWindowMissionLoading") + "," +
         Window("missionEnd", "MissionEndWindow", "UIPopupWindowMissionEnd") + "," +
         Window("showcase", "RewardShowcaseWindow", "UIPopupWindowRewardsShowcase") + "," +
         Window("newAward", "NewAwardWindow", "UIPopupWindowNewAward") + "," +
         Window("exit", "GameExitWindow", "") + "," +
         Window("missionBegin", "MissionBeginWindow", "UIPopupWindowMissionBegin") + "," +
         Window("missionAbort", "MissionAbortWindow", "UIPopupWindowMissionAbort") + R"(,
    {"id": "black", "name": "BlackScreen"})" +
         extraObjects + R"(
  ]})";
}

// The game keeps much of its state in statics, which would otherwise leak from one test into the
// next, so this fixture resets them on the way in and again, for the most part, on the way out.
// The scene is not loaded by SetUp, which leaves a test time to change the catalogue, the device,
// the stored preferences or the extra objects first.
class FlowTest : public testing_support::EngineTest {
 protected:
  // store_ is built from the path of dir_, which works because dir_ is declared before it and
  // members are initialised in declaration order.
  FlowTest() : store_(engine::DataFolder(dir_.path())) {}

  // The order matters in places: types are registered before controllers and scenes that name them
  // are parsed or loaded, the event families are reset before Watch observes them, and catalogue_
  // is filled before PutAssets writes it out.
  void SetUp() override {
    engine::RegisterAnimTypes();
    engine::RegisterUiTypes();
    RegisterGameTypes();
    engine::AnimatorSystem::Of(engine_);
    EventManager::EventsGameState::ResetForTests();
    EventManager::EventsButtons::ResetForTests();
    EventManager::EventsPopupWindow::ResetForTests();
    GameFoundation::RuntimeUpdate::ResetForTests();
    GameFoundation::RuntimeUpdate::Initialize();
    Main::GameManager::ResetForTests();
    UIButton::ResetClickThrottle();
    // Puts the static flag in the position of a first run. A test that finishes a mission leaves
    // it false, and TearDown does not restore it, so the next test depends on this line. Restart
    // does not touch it either.
    Configs::GameSettings::AdvertisementBlocked = true;
    // The current store is a plain pointer to a member, which is why TearDown sets it back to
    // null.
    engine::PreferenceStore::SetCurrent(&store_);
    MakeDevice("Linux");
    ResetServices();
    Main::AdvertisementsManager::SetService(std::make_unique<RecordingAds>(adCalls_));
    // An entry is the kind, a space and the fields as compact JSON, for example window
    // {"action":"open","name":"MissionLoadingWindow"}, so tests compare whole strings.
    GameFoundation::GameTrace::SetSink([this](const std::string& kind, const engine::Json& fields) {
      trace_.push_back(kind + " " + fields.dump());
    });
    Watch<EventManager::EventsGameState>("EventsGameState");
    Watch<EventManager::EventsButtons>("EventsButtons");
    Watch<EventManager::EventsPopupWindow>("EventsPopupWindow");
    catalogue_ = kCatalogue;
    PutAssets();
    // test/broken.json is listed but never put in the store: its mission cannot load.
    engine_.scenes().SetBuildList({"test/start.json", "test/theme1.json", "test/theme2.json",
                                   "test/theme3.json", "test/mission.json", "test/broken.json"});
  }

  // Leaving a theme releases unused assets, so what the tests put in the store is put again.
  void PutAssets() {
    // Written from catalogue_ and not from kCatalogue, so that a test's changes survive a Restart.
    // A change made after SetUp has no effect on the store until this runs again.
    PutJson("configs/RootConfig.json", catalogue_);
    PutController("test/screen.controller.json", kScreenController);
    PutController("test/logo.controller.json", kLogoController);
    PutJson("test/theme1.json", R"({"objects": [{"id": "r", "name": "Room"}]})");
    PutJson("test/theme2.json", R"({"objects": [{"id": "r", "name": "LighthouseTitle"}]})");
    PutJson("test/theme3.json", R"({"objects": [{"id": "r", "name": "ForestTitle"}]})");
    PutJson("test/mission.json", R"({"objects": [{"id": "m", "name": "Mission"}]})");
  }

  // A new run over the same data folder: the start scene goes and comes back.
  Main::GameManager& Restart() {
    // Before the first start there is no scene to unload, so a loop may call Restart on its first
    // pass too. The two frames give the asynchronous unload time to finish before the manager is
    // reset and a new one is created.
    if (start_) {
      engine_.scenes().UnloadSceneAsync(start_);
      engine_.RunFrames(2);
    }
    // Follows the unload, so that the old scene is gone before the manager's class-wide state is
    // cleared, and precedes the start, which reads Instance() for the new one. store_, events_,
    // trace_ and adCalls_ are left alone and carry over from the earlier run.
    Main::GameManager::ResetForTests();
    PutAssets();
    return StartToTitle();
  }

  // The services keep their state class-wide, as the game's single run does.
  static void ResetServices() {
    // Used at both ends of a test: before SetUp installs RecordingAds, and in TearDown while the
    // list that service refers to still exists.
    Main::AdvertisementsManager::ResetForTests();
    Core::Services::AdvertisementService::AdvMonoSingleton::ResetForTests();
    Core::Services::AnalyticsServices::ResetForTests();
    Core::Services::FirebaseService::FirebaseAnalyticEvents::ResetForTests();
  }

  // Runs before the members are destroyed. The trace sink and the observers capture this, and the
  // current device and store point at members, so none of them may stay installed after the
  // fixture has gone. The sink goes first, so the resets after it add nothing to trace_.
  void TearDown() override {
    GameFoundation::GameTrace::SetSink(nullptr);
    ResetServices();
    EventManager::EventsGameState::ResetForTests();
    EventManager::EventsButtons::ResetForTests();
    EventManager::EventsPopupWindow::ResetForTests();
    engine::DeviceServices::SetCurrent(nullptr);
    engine::PreferenceStore::SetCurrent(nullptr);
  }

  // device_ owns the services and the engine side is handed a bare pointer. SetUp makes a Linux
  // one; a test for another platform calls this again before it starts the scene.
  void MakeDevice(const std::string& platform) {
    engine::DeviceSettings s;
    s.platform = platform;
    s.language = "en";
    s.headless = true;
    device_ = std::make_unique<engine::DeviceServices>(s);
    engine::DeviceServices::SetCurrent(device_.get());
  }

  // Turns a key into family and name, for example EventsButtons.OnLaunchMission. The lambda copies
  // family because it is called long after Watch has returned.
  template <class Family>
  void Watch(const std::string& family) {
    Family::SetObserver(
        [this, family](auto key) { events_.push_back(family + "." + engine::EnumToName(key)); });
  }

  // Putting a path again supplies a new document for later loads. Earlier ones stay in held_ until
  // the fixture is destroyed, so their memory is not given back in between.
  void PutJson(const std::string& path, const std::string& text) {
    auto doc = std::make_shared<engine::JsonDocument>();
    doc->path = path;
    doc->root = engine::Json::parse(text, nullptr, true, true);
    engine_.assets().Put<engine::JsonDocument>(path, doc);
    held_.push_back(doc);
  }

  // Parses the controller here and stores the finished object, with a context that carries its
  // path and the asset store for anything the parser has to look up.
  void PutController(const std::string& path, const std::string& text) {
    engine::LoadContext ctx(path, &engine_.assets());
    auto controller = engine::ParseAnimatorController(engine::Json::parse(text), ctx);
    engine_.assets().Put<engine::AnimatorController>(path, controller);
    held_.push_back(controller);
  }

  // Loads the start scene; the flow's creation and enabling run inside.
  Main::GameManager& Start(const std::string& gameManagerExtra = "") {
    // The scene text is composed anew on each start, so startSceneExtraObjects_ has to be set
    // before this call. EXPECT is used below because the ASSERT macros return without a value and
    // cannot stand in a function that returns a reference.
    PutJson("test/start.json", StartScene(gameManagerExtra, startSceneExtraObjects_));
    start_ = engine_.scenes().LoadScene(engine::SceneManager::kStartSceneBuildIndex, true).Get();
    EXPECT_NE(start_, nullptr);
    auto* gm = Main::GameManager::Instance();
    EXPECT_NE(gm, nullptr);
    return *gm;
  }

  // Runs frames until the title screen is shown (the logo, the splash and the automatic start).
  Main::GameManager& StartToTitle() {
    // Starts with no extra GameManager fields; a test that needs some calls Start itself and waits
    // on its own. The ten seconds have to cover the half-second logo and the automatic start after
    // it.
    auto& gm = Start();
    RunUntil([&] { return gm.ScreenState() == CoreLibrary::ScreenState::Title; }, 10);
    return gm;
  }

  // Runs frames until the condition holds; fails after `seconds` of game time.
  void RunUntil(const std::function<bool()>& condition, float seconds = 10) {
    double until = engine_.time().timeAsDouble() + seconds;
    // The condition is tested before the first frame and before the deadline. One that already
    // holds runs no frame at all, and one that becomes true on the last frame still counts.
    while (!condition()) {
      if (engine_.time().timeAsDouble() > until) {
        // Records a failure without stopping the test: the function returns and the caller's next
        // lines still run, so later failures may merely follow from this one.
        ADD_FAILURE() << "condition not reached within " << seconds << " s";
        return;
      }
      engine_.RunFrame();
    }
  }
  void RunSeconds(float seconds) {
    // The small allowance absorbs rounding in the summed frame times. With frames of 1/60 s, half
    // a second is 30 frames; a sum a hair below 0.5 would otherwise cost a 31st.
    double until = engine_.time().timeAsDouble() + seconds - 1e-6;
    while (engine_.time().timeAsDouble() < until) engine_.RunFrame();
  }

  // Reads the loaded configuration, so it is of use once the start scene has been loaded. Changes
  // made through the reference act on the running game's own settings.
  Configs::GameSettings& settings() { return Configs::RootConfig::Instance()->gameSettings; }
  Configs::ThemeDataSettings* Theme(const std::string& id) { return settings().GetThemeData(id); }
  Configs::MissionDataSettings* Mission(const std::string& id) {
    return settings().GetMissionData(id);
  }
  // Opens a theme and waits for its first screen (its room or its title).
  void GoToTheme(Main::GameManager& gm, const std::string& id) {
    gm.LoadThemeScene(Theme(id));
    RunUntil([&] {
      using State = CoreLibrary::ScreenState;
      // Both states are accepted because themes differ: home opens in its room, lighthouse and
      // forest on their title. Waiting for one alone would time out for the others.
      return gm.ScreenState() == State::ThemeRoom || gm.ScreenState() == State::ThemeTitle;
    });
  }
  // Chooses a mission and waits until it is being played.
  void RunMission(Main::GameManager& gm, const std::string& id) {
    gm.SelectMission(Mission(id));
    RunUntil([&] { return gm.ScreenState() == CoreLibrary::ScreenState::Mission; });
  }
  engine::Animator& AnimatorOf(const std::string& name) {
    engine::GameObject* o = FindObject(name);
    EXPECT_NE(o, nullptr) << name;
    return *o->GetComponent<engine::Animator>();
  }
  // Looks through the start scene alone, not a theme or mission scene, and goes one level below
  // the roots. "Logo" under LoadingScreen is found; anything deeper gives null. With equal names
  // the first in scene order wins, a root before its own children.
  engine::GameObject* FindObject(const std::string& name) {
    for (engine::GameObject* root : start_->RootObjects()) {
      if (root->name() == name) return root;
      for (int i = 0; i < root->transform().childCount(); ++i)
        if (root->transform().GetChild(i)->gameObject().name() == name)
          return &root->transform().GetChild(i)->gameObject();
    }
    return nullptr;
  }
  // Empties the list as it hands it over, so a later Raised or CountOf on events_ sees what came
  // after. Raised itself removes nothing.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }
  bool Raised(const std::string& name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
  }
  // Compares whole strings: "BannerShow" does not count "BannerShow false".
  int CountOf(const std::vector<std::string>& list, const std::string& item) const {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }

  std::string startSceneExtraObjects_;  // more objects for the start scene (see StartScene)
  testing_support::TempDir dir_;
  engine::PreferenceStore store_;
  std::unique_ptr<engine::DeviceServices> device_;
  // Set by Start and replaced on each restart, so objects found through it before a Restart must
  // not be used afterwards.
  engine::Scene* start_ = nullptr;
  std::vector<std::string> events_;
  std::vector<std::string> trace_;
  // The installed RecordingAds writes here by reference, so tests clear this list to begin a new
  // stretch of calls.
  std::vector<std::string> adCalls_;
  std::string catalogue_;
  // Held here so that releasing unused assets (as leaving a theme does) keeps what tests put.
  std::vector<std::shared_ptr<const void>> held_;
};

}  // namespace flow_test
