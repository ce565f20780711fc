#pragma once
// The application flow: the single object of the start scene that loads the configuration and
// the saved progress, walks the screen states from the loading screen through the splash to the
// title screen, loads and unloads theme and mission scenes, keeps the record of the open popup
// window and carries out back navigation and the preset buttons' actions.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/configs/CatalogueRecords.h"
#include "game/core/EventSubscriptions.h"
#include "game/foundation/CoreLibrary.h"
#include "game/foundation/SingleInstance.h"

namespace engine {
class AsyncOperation;
class Scene;
}  // namespace engine

namespace Main {

class GameManager : public engine::Component, public GameFoundation::SingleInstance<GameManager> {
 public:
  static constexpr const char* AppName = "Brightway";

  static void Describe(engine::TypeBuilder<GameManager>& b);

  // The live flow object, or null (a mission scene started on its own has none).
  // False until the splash is entered; on-screen buttons ignore clicks while it is false.
  static bool AllowInput() { return allowInput_; }
  // Called with true on every pause and false on every resume; setting it replaces the last.
  static inline std::function<void(bool)> onApplicationPause;

  // Scene settings.
  engine::Handle<engine::Animator> screen_Loading;  // optional
  engine::Handle<engine::Animator> screen_Theme_Loading;
  engine::Handle<engine::Animator> screen_Title_Background;
  engine::Handle<engine::GameObject> gm_blackscreen;
  engine::Handle<engine::Animator> popupWindow_Rate;
  engine::Handle<engine::Animator> popupWindow_Mission_Loading;
  engine::Handle<engine::Animator> popupWindow_Mission_End;
  engine::Handle<engine::Animator> popupWindow_RewardShowcase;
  engine::Handle<engine::Animator> popupWindow_NewAward;
  engine::Handle<engine::Animator> popupWindow_Game_Exit;
  engine::Handle<engine::Animator> popupWindow_Language;
  engine::Handle<engine::Animator> popupWindow_ParentGate;
  engine::Handle<engine::Animator> popupWindow_Mission_Begin;
  engine::Handle<engine::Animator> popupWindow_Mission_Abort;
  // Addresses are settings: the support mail address and the game's store page.
  std::string supportMailAddress;
  std::string storePageUrl;

  // Where the child is.
  CoreLibrary::ScreenState ScreenState() const { return screenState_; }
  CoreLibrary::ThemeTitle ActiveTheme() const;
  Configs::ThemeDataSettings* GetCurrentTheme() const { return _storedCurrentTheme; }
  Configs::MissionDataSettings* GetCurrentMission() const { return _storedCurrentMission; }
  // The current theme's active character; 0 without a theme.
  int GetActiveCharacterIndex() const;
  bool IsOpenedAnyWindow() const { return static_cast<bool>(_openedPopupWindow); }
  std::string GetOpenedPopupWindowName() const;

  // Start-up and the title area.
  void GameStart();
  void Open_Screen_Settings();
  void Open_Screen_Theme02_Room();
  void Open_Screen_Theme02_Title();
  // Makes the character the current theme's active one; false for an index that names none.
  bool SetActiveCharacterIndex(int index);

  // Theme and mission scenes.
  void LoadThemeScene(Configs::ThemeDataSettings* themeData);
  void SelectMission(Configs::MissionDataSettings* missionData);
  void Open_PopupWindow_Mission_Loading(bool isPlayAudio);
  void LaunchSelectedMission();

  // Popup windows and the global buttons.
  void Open_PopupWindow_Rate();
  void Open_PopupWindow_Mission_End();
  void Open_PopupWindow_RewardShowcase(CoreLibrary::ThemeTitle theme);
  void Open_PopupWindow_Newaward();
  void Open_PopupWindow_Language();
  void Open_PopupWindow_Game_Exit();
  // Over a running mission, with no other window open: the mission's card and preview voice
  // again, and the question before leaving it. Both close when the mission ends under them.
  void Open_PopupWindow_Mission_Begin();
  void Open_PopupWindow_Mission_Abort();
  void OpenAny();
  void Open_PopupWindow_ParentalGate(CoreLibrary::ParentGateType parentGateType,
                                     Configs::ThemeDataSettings* themeDataSettings);
  void CloseOpenedWindowHandler();
  void Button_Confirm();
  void Button_Back(bool isSystemTouch);
  void Button_LikeTheGame();
  void Button_Feedback();
  void Button_MusicOnOF();
  void Button_SoundOnOF();

  // "mailto:" + the support address + "?subject=".
  std::string SupportMail() const;
  // AppName, "%20", then the version with every "." removed.
  static std::string FeedbackSubject(const std::string& applicationVersion);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool pauseStatus) override;

  // Tests start from a flow that has never run.
  static void ResetForTests();

 private:
  void RunGame();
  // Tells the analytics senders where the current theme, mission and character come from.
  static void InstallProgressSource();
  void ChangeScreenState(CoreLibrary::ScreenState state);
  void SetScreenStateToLumako();
  void SetScreenStateToMissionOutro();
  void UnloadThemeScene();
  void UnloadEndMissionScene();
  void UnloadAbortMissionScene();
  void DeselectMission();
  void ProgressLoadingThemeBackGround(float loadingProgress);
  void Button_LikeTheGameListener() { Button_LikeTheGame(); }
  // What the parent gate guards, done once the gate is passed (or at once when not gated).
  void PerformGuarded(CoreLibrary::ParentGateType type, Configs::ThemeDataSettings* theme);
  void HideParentGate();
  bool IsMissionWindowOpen() const;
  void CloseMissionWindow();
  static void GameApplicationExit();

  engine::Routine LoadThemeRoutine(Configs::ThemeDataSettings* themeData);
  engine::Routine UnloadThemeRoutine();
  engine::Routine LoadMissionRoutine(Configs::MissionDataSettings* missionData);
  engine::Routine UnloadMissionRoutine(bool isAbort);
  // Waits while the scene loads with activation held back, reporting progress; null on failure.
  engine::Routine WaitForSceneLoad(int buildIndex, engine::Handle<engine::Scene>& loaded);
  void AfterMissionUnloaded(bool isAbort);
  void FinishMissionEnd(bool isAbort);

  // The popup record: every change goes through these two so the trace sees it.
  void RecordPopup(const engine::Handle<engine::Animator>& window);
  void ClearPopupRecord();
  void OpenRecordedWindow(const engine::Handle<engine::Animator>& window, const char* name);
  void SetTrigger(const engine::Handle<engine::Animator>& animator, int id) const;
  void SetBool(const engine::Handle<engine::Animator>& animator, int id, bool value) const;
  void ShowTitleBackground(bool show);
  void SetBlackScreen(bool show);
  void PlayMusic(const std::string& path) const;
  void FlushPreferences() const;
  double RealTime() const;

  // Parameter names resolved once.
  const int openId_ = engine::Animator::StringToHash("Open");
  const int closeId_ = engine::Animator::StringToHash("Close");
  const int nextId_ = engine::Animator::StringToHash("Next");
  const int cameraOnId_ = engine::Animator::StringToHash("CameraOn");

  CoreLibrary::ScreenState screenState_ = CoreLibrary::ScreenState::none;
  bool _isGameStart = false;
  Configs::ThemeDataSettings* _storedCurrentTheme = nullptr;
  Configs::MissionDataSettings* _storedCurrentMission = nullptr;
  // The theme screen the current mission was chosen on: a mission ends back there.
  CoreLibrary::ScreenState missionStartScreen_ = CoreLibrary::ScreenState::none;
  engine::Handle<engine::Animator> _openedPopupWindow;
  double loadingTimeCounter = 0;
  engine::Handle<engine::Scene> themeScene_;
  engine::Handle<engine::Scene> missionScene_;
  bool missionIsStandIn_ = false;  // the loaded mission scene stands in for one not built yet
  // One loading or unloading routine at a time: a second request while one runs is refused.
  engine::RoutineHandle sceneRoutine_;

  static inline bool allowInput_ = false;
  EventSubscriptions subscriptions_;
};

}  // namespace Main
