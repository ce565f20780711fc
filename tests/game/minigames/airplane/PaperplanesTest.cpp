// Paper planes: the wanted colour and its turns, the painting of planes, equal colours, the pool
// and its launches, catching, the hint, the flight of one plane and the plane a character throws.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/minigames/airplane/PaperplaneThrowingCharacter.h"
#include "game/minigames/airplane/PaperplanesManager.h"
#include "tests/game/minigames/airport/AirportTestSupport.h"

namespace airport_test {
namespace {

using namespace Master::Theme02::Mission05;
// The order matters: the colour list and the list of voice keys in Build follow it, so one index
// finds both a colour and its name.
const engine::Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1};

// Makes a manager with a small pool of planes and four colours. Tests act through the manager's
// static calls and read the result from the planes, the story animator and the recorded sounds.
class Planes : public AirportTest {
 protected:
  Planes() {
    engine::RegisterRenderTypes();
    Configs::RootConfig::InitializeFrom(engine::Json::parse(R"({
      "localizationData": {"languageSettings": [{"language": "EN", "localizedAudioData": [
        {"key": "red", "file": "audio/test/red.wav"}, {"key": "blue", "file": "audio/test/blue.wav"},
        {"key": "green", "file": "audio/test/green.wav"},
        {"key": "yellow", "file": "audio/test/yellow.wav"}]}]}})"),
                                        "test-root");
    // These paths match the ones in the configuration above, so a colour's voice key ends in a
    // play with the colour's name.
    for (const char* c : {"red", "blue", "green", "yellow"})
      engine_.assets().Put<engine::AudioClip>(std::string("audio/test/") + c + ".wav", Sound(c));
  }
  // The manager with a pool of planes copied from a template document.
  PaperplanesManager* Build(int count, std::function<void(PaperplanesManager&)> tune = {}) {
    // The template is inactive, so it is not a plane in play itself. "Look" must stay the first
    // child, because a test reaches its sprite with GetChild(0).
    auto node = engine::Json::parse(R"({"id": "p", "name": "Plane", "active": false,
      "components": [{"type": "CircleCollider2D", "radius": 0.8}, {"type": "Paperplane"}],
      "children": [{"id": "l", "name": "Look", "components": [{"type": "SpriteRenderer"}],
        "children": [{"id": "q", "name": "Pattern", "components": [{"type": "SpriteRenderer"}]}]},
        {"id": "t", "name": "Trail", "components": [{"type": "TrailRenderer"}]}]})");
    auto* model = engine_.scenes().InstantiateDocument(node, "test.json", nullptr, scene_);
    auto* stack = engine::GameObject::Create("Stack");
    // Far below the launch circle of radius 20; planes that are out rest here.
    stack->transform().SetPosition({0, -40, 0});
    auto owned = std::make_unique<PaperplanesManager>();
    owned->paperplane = model;
    owned->stack = stack;
    owned->paperplaneCount = count;
    owned->paperplaneColors = {kRed, kBlue, kGreen, kYellow};
    owned->voiceKEYS_paperplaneColors = {"red", "blue", "green", "yellow"};
    // Runs after the defaults and before the manager is attached, so a test's own values win and
    // are in place when the manager starts.
    if (tune) tune(*owned);
    auto* o = engine::GameObject::Create("Planes");
    auto* source = o->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(Sound("catch"));
    manager_ = static_cast<PaperplanesManager*>(o->AttachComponent(std::move(owned)));
    engine_.RunFrame();
    return manager_;
  }
  // Compares with the manager's own tolerance and gives -1 for a colour outside the list, such as
  // white.
  int ColourIndex(engine::Color c) const {
    for (int i = 0; i < 4; ++i)
      if (PaperplanesManager::SameColor(manager_->paperplaneColors[static_cast<size_t>(i)], c))
        return i;
    return -1;
  }
  void CatchWanted(int times) {
    // The wanted colour is read anew for each catch, so the catches still count if the colour
    // changes in between.
    for (int i = 0; i < times; ++i) PaperplanesManager::OnCatchPaperplane(manager_->correctColor());
  }

  PaperplanesManager* manager_ = nullptr;
};

TEST_F(Planes, EveryColourIsWantedOnceBeforeAnyRepeatsAndTheFifthCatchChangesIt) {
  Build(2);
  // Holds the first colour and one more per round, five in all. The first four must be all
  // different, and the fifth comes from a new turn.
  std::vector<int> wanted{ColourIndex(manager_->correctColor())};
  EXPECT_EQ(TakePlays().back(),
            manager_->voiceKEYS_paperplaneColors[static_cast<size_t>(wanted[0])]);
  for (int round = 0; round < 4; ++round) {
    // Four catches leave the colour alone and the fifth changes it; over four rounds that makes
    // the 20 counted at the end.
    CatchWanted(4);
    EXPECT_EQ(ColourIndex(manager_->correctColor()), wanted.back());
    CatchWanted(1);
    EXPECT_TRUE(animator_->GetBool("SPC_PaperplaneRecolor"));
    // Cleared so that the next round needs a recolour of its own.
    animator_->ResetTrigger("SPC_PaperplaneRecolor");
    wanted.push_back(ColourIndex(manager_->correctColor()));
  }
  EXPECT_EQ(std::set<int>(wanted.begin(), wanted.begin() + 4), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 20);
  EXPECT_EQ(manager_->awailableColors().size(), 3u);  // the list refilled for the fifth colour
}

TEST_F(Planes, APlaneTakesItsTurnColourOrTheWantedOneByChance) {
  struct Case {
    float chance;
    bool alwaysWanted;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    Build(1, [&](PaperplanesManager& m) { m.coloredPiperplaneChanse = c.chance; });
    // Eight calls go twice through the four colours: 0, 1, 2, 3, 0, 1, 2, 3. The turn starts at 0,
    // so building the pool must not use one up.
    for (int i = 0; i < 8; ++i) {
      const engine::Color got = manager_->GetPaperPlaneColor();
      if (c.alwaysWanted) {
        EXPECT_TRUE(PaperplanesManager::SameColor(got, manager_->correctColor()));
      } else {
        EXPECT_EQ(ColourIndex(got), i % 4);  // the colours' turn, wanted or not
      }
    }
    // The first manager is removed, with a frame to finish that, before the next pass builds
    // another; the static calls should find just one.
    engine::GameObject::Destroy(&manager_->gameObject());
    engine_.RunFrame();
  }
}

TEST_F(Planes, ColoursAreEqualWithinTheTolerance) {
  // The tolerance lies between 4e-6, still equal, and 1e-4, already different. Alpha counts as
  // well, and white differs from yellow only in blue.
  const std::vector<std::tuple<engine::Color, engine::Color, bool>> cases = {
      {kRed, kRed, true},
      {kRed, {1 - 4e-6f, 4e-6f, 0, 1}, true},
      {kRed, {1 - 1e-4f, 0, 0, 1}, false},
      {kRed, {1, 0, 0, 0.5f}, false},
      {engine::Color::White(), kYellow, false}};
  for (auto& [a, b, same] : cases) EXPECT_EQ(PaperplanesManager::SameColor(a, b), same);
}

TEST_F(Planes, LaunchesComeFromBothEdgesAndADueLaunchWithNoFreePlaneIsSkipped) {
  engine::Random::Seed(4);
  Build(2, [](PaperplanesManager& m) {
    m.minSpeed = m.maxSpeed = 0;  // they stay where they were launched, as they were headed
    m.minAngleSpeed = m.maxAndleSpeed = 0;
    m.spawnDelay = 1;
  });
  PaperplanesManager::StartGame();
  // The first launch is due at once, the second a second later. The next 120 frames bring two more
  // due launches, but both planes are out, so the count stays at 2.
  engine_.RunFrame();
  EXPECT_EQ(manager_->activePlaneCount(), 1);
  engine_.RunFrames(60);
  EXPECT_EQ(manager_->activePlaneCount(), 2);
  engine_.RunFrames(120);
  EXPECT_EQ(manager_->activePlaneCount(), 2);
  for (auto& p : manager_->paperplanes()) {
    const engine::Vec3 at = p->Position();
    EXPECT_NEAR(std::hypot(at.x, at.y), 20, 1e-3);
    // 20 * sin 45 degrees is about 14.1, so a launch point lies towards the left or right edge,
    // never near the top or bottom.
    EXPECT_GE(std::fabs(at.x), 20 * std::sin(3.14159f / 4) - 1e-3);
    // Headed at the centre, give or take 15 degrees.
    const float towards = std::atan2(-at.y, -at.x) * 180 / 3.14159265f;
    // Brings the difference into -180 to 180. With direction 170 and towards -175 it is 345;
    // adding 540 gives 885, the remainder by 360 is 165, and less 180 that is -15.
    float off = std::fmod(p->Direction() - towards + 540.0f, 360.0f) - 180;
    EXPECT_LE(std::fabs(off), 15.01f);
    EXPECT_TRUE(p->touchable());
  }
}

TEST_F(Planes, ACatchCountsOnlyForTheWantedColourAndAlwaysSoundsAndResetsTheHint) {
  Build(2, [](PaperplanesManager& m) { m.minSpeed = m.maxSpeed = 1; });
  PaperplanesManager::StartGame();
  engine_.RunFrame();
  auto* plane = manager_->paperplanes()[0].Get();
  ASSERT_TRUE(plane->IsActivate());
  TakePlays();
  plane->GetComponent<engine::Collider2D>();
  Send(*plane, engine::PointerEventKind::Down);
  // A caught plane takes no second touch and speeds up from 1 to 3.
  EXPECT_FALSE(plane->touchable());
  EXPECT_FLOAT_EQ(plane->speed(), 3);
  // The plane's colour is left to chance, so the expected count depends on it. Reading the wanted
  // colour after the catch is fine, since it changes only at the fifth.
  const bool wanted = PaperplanesManager::SameColor(plane->color(), manager_->correctColor());
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), wanted ? 1 : 0);
  EXPECT_EQ(TakePlays().front(), "catch");
  // White is none of the four colours: the catch sounds but the count stays.
  PaperplanesManager::OnCatchPaperplane(engine::Color::White());
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"catch"});
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), wanted ? 1 : 0);
}

TEST_F(Planes, TheWantedColourIsNamedAgainAfterFiveQuietSeconds) {
  Build(1);
  const std::string name =
      manager_
          ->voiceKEYS_paperplaneColors[static_cast<size_t>(ColourIndex(manager_->correctColor()))];
  PaperplanesManager::StartGame();
  TakePlays();
  // Taking the plays empties the record, so each call counts only what was said since the last
  // one.
  auto count = [&] {
    int n = 0;
    for (auto& c : TakePlays()) n += c == name;
    return n;
  };
  // Eight seconds pass in two halves of four with a catch between, so the wait never reaches five.
  // Another 70 frames make it about 5.2 s after the catch, and the name comes once.
  engine_.RunFrames(4 * 60);
  PaperplanesManager::OnCatchPaperplane(engine::Color::White());  // any catch restarts the wait
  engine_.RunFrames(4 * 60);
  EXPECT_EQ(count(), 0);
  engine_.RunFrames(70);
  EXPECT_EQ(count(), 1);
  PaperplanesManager::StopGame();
  // Six seconds would be enough for another hint if the wait still ran after the stop.
  engine_.RunFrames(6 * 60);
  EXPECT_EQ(count(), 0);
}

TEST_F(Planes, APlaneCurvesNeverFliesUpsideDownAndRestsWhiteAtTheStackOnceOut) {
  Build(1, [](PaperplanesManager& m) { m.spawnDiameter = 4; });
  auto* plane = manager_->paperplanes()[0].Get();
  auto* look = plane->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  plane->Activate({0, 0}, 80, 1.5f);
  EXPECT_FALSE(PaperplanesManager::SameColor(plane->color(), engine::Color::White()) &&
               PaperplanesManager::SameColor(manager_->correctColor(), engine::Color::White()));
  // A plane activated at scale 1.5 is drawn at order 15.
  EXPECT_EQ(look->sortingOrder(), 15);
  EXPECT_EQ(plane->transform().localScale(), (engine::Vec2{1.5f, 1.5f}));
  const float curve = plane->changeDirection();
  EXPECT_GE(curve, 18);
  engine_.RunFrame();  // not started: the manager leaves it alone
  EXPECT_TRUE(plane->FlyControl());
  // The curve is in degrees a second, so one frame turns the plane by a sixtieth of it.
  EXPECT_NEAR(plane->Direction(), 80 + curve / 60, 1e-3);
  // 95 degrees points just left of straight up, where the picture has to be flipped; 275 points
  // just right of straight down, where it does not. Activating again also resets the heading.
  plane->Activate({0, 0}, 95, 1);
  plane->FlyControl();
  EXPECT_TRUE(look->flipY());
  plane->Activate({0, 0}, 275, 1);
  plane->FlyControl();
  EXPECT_FALSE(look->flipY());
  PaperplanesManager::StartGame();
  engine_.RunFrames(60);  // 18 units a second leaves the zone of 7 within a second
  EXPECT_FALSE(plane->IsActivate());
  EXPECT_TRUE(PaperplanesManager::SameColor(plane->color(), engine::Color::White()));
  EXPECT_EQ(plane->Position(), (engine::Vec3{0, -40, 0}));
  EXPECT_FALSE(plane->IsAllow());
  EXPECT_TRUE(plane->touchable());  // left as it was
}

TEST_F(Planes, AThrownPlaneLeavesTheHandThenTurnsBackAtDoublingIntervals) {
  auto* figureObject = engine::GameObject::Create("Papa");
  auto* figure = figureObject->AddComponent<engine::SkeletonAnimation>();
  figure->SetSkeletonData(
      engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/papa.json"));
  auto* o = engine::GameObject::Create("ThrownPlane");
  o->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(4);
  auto* thrower = o->AddComponent<PaperplaneThrowingCharacter>();
  thrower->skeleton = figure;
  // The plane has to sit exactly on the hand bone before the throw, so the figure and the plane
  // get frames to settle.
  engine_.RunFrames(2);
  const auto hand = figure->BoneWorldPosition("handR");
  ASSERT_TRUE(hand.has_value());
  EXPECT_EQ(o->transform().position(), (engine::Vec3{*hand, 0}));
  thrower->isThrow = true;
  // The hand lets go half a second after the throw is set: 25 frames (0.42 s) are too few, 35
  // (0.58 s) are enough. Once free, the plane moves up one sorting order.
  engine_.RunFrames(25);
  EXPECT_FALSE(thrower->isFreeFly());
  engine_.RunFrames(10);
  EXPECT_TRUE(thrower->isFreeFly());
  EXPECT_EQ(o->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 5);
  // Free since 0.5 s: turns at 3, 3 + 6 and 3 + 6 + 12 seconds of free flight.
  const std::vector<std::pair<int, bool>> samples = {{170, false}, {10, true},   {350, true},
                                                     {10, false},  {700, false}, {30, true}};
  // Frames add up from about 5 already flown free: 175 and 185 lie around 3 s, 535 and 545 around
  // 9 s, 1245 and 1275 around 21 s. The picture must flip between the two samples of each pair and
  // hold from one pair to the next.
  for (auto& [frames, mirrored] : samples) {
    engine_.RunFrames(frames);
    EXPECT_EQ(thrower->mirrored(), mirrored) << frames;
  }
}

}  // namespace
}  // namespace airport_test
