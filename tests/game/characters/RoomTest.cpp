// The theme room with the application running: the walking characters' choice, bounds, layers
// and way back to the seat, and the sounds that answer a walk and a choice; the room's hiding
// around missions; reward items and mission icons.
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "game/characters/SpineControlCharacter.h"
#include "game/characters/room/MainRoomController.h"
#include "game/characters/room/MissionLoadController.h"
#include "game/characters/room/RewardItemController.h"
#include "tests/game/core/FlowAudio.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

using State = CoreLibrary::ScreenState;

// Builds three scene objects for one character, its seat, its pre-idle point and the figure,
// joined by commas but with none at either end, so the caller supplies the separators. The index
// goes into the ids, giving "seat0", "pre0" and "c0" for index 0, and must differ between
// characters. The scene around it has to declare the camera under the id "cam".
std::string Character(int index, const char* skeleton, float seatX) {
  std::string i = std::to_string(index);
  std::string x = std::to_string(seatX);
  return R"({"id": "seat)" + i + R"(", "name": "Seat)" + i + R"(", "position": [)" + x +
         R"(, -1]},
    {"id": "pre)" +
         i + R"(", "name": "Pre)" + i + R"(", "position": [)" + x + R"(, -3.2]},
    {"id": "c)" +
         i + R"(", "name": "Character)" + i + R"(", "position": [)" + x + R"(, -1],
     "components": [
      {"type": "SkeletonAnimation", "skeletonData": ")" +
         skeleton +
         R"(", "sortingLayerName": "MiddleLayer", "sortingOrder": 3},
      {"type": "BoxCollider2D", "size": [1.5, 3], "isTrigger": true},
      {"type": "SpineControlCharacter", "characterIndex": )" +
         i +
         R"(, "m_Camera": {"ref": "cam", "component": "Camera"},
       "borderMove": [-6, 6], "yPos": -3.6, "preIdlePosition": {"ref": "pre)" +
         i + R"("}, "IdlePosition": {"ref": "seat)" + i + R"("}, "unIdleSpeed": 0.2,
       "animations": [
        {"originalStateName": "sit", "stateType": "Sitting"},
        {"originalStateName": "idle", "stateType": "StayLookAtPlayerIdle"},
        {"originalStateName": "walk", "stateType": "WalkLookAt9"}]}]})";
}

// Two characters share one floor line and one border, from -6 to 6. The icon of t1_tidy is listed
// under deactivateOnLoadMission and so hides during a mission. The order of the ball's children
// matters: a test reaches the item as child 1, after the frame.
const std::string kRoom = R"({"objects": [
  {"id": "cam", "name": "RoomCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"id": "room", "name": "Room", "components": [{"type": "MainRoomController",
     "m_Characters": [{"ref": "c0", "component": "SpineControlCharacter"},
                      {"ref": "c1", "component": "SpineControlCharacter"}],
     "m_RewardItems": [{"ref": "ball", "component": "RewardItemController"}],
     "deactivateOnLoadMission": [{"ref": "icon"}]}]},
  )" + Character(0, "skeletons/papa.json", -4) +
                          "," + Character(1, "skeletons/mama.json", -2) + R"(,
  {"id": "icon", "name": "MissionIcon_t1_tidy", "position": [4, 2], "components": [
    {"type": "CircleCollider2D", "radius": 0.8},
    {"type": "MissionLoadController", "missionSceneID": "t1_tidy", "workingScreen": "ThemeRoom"}]},
  {"id": "titleIcon", "name": "MissionIcon_t2_sea", "position": [4, -2], "components": [
    {"type": "CircleCollider2D", "radius": 0.8},
    {"type": "MissionLoadController", "missionSceneID": "t2_sea", "workingScreen": "ThemeTitle"}]},
  {"id": "ball", "name": "Reward_ball", "position": [0, 3], "components": [
    {"type": "RewardItemController", "rewardID": "ball"}],
   "children": [{"id": "frame", "name": "Frame"}, {"id": "item", "name": "Item"}]}
]})";

// Runs the room inside the started application, with taps entering through the input queue and
// hitting real colliders. Tests enter the room first, then look up characters by index, and use
// sound_ to see which clips were played since they last asked.
class RoomTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    engine::RegisterInputTypes();
    engine::RegisterPhysicsTypes();
    engine::InstallSkeleton(engine_);
    engine_.AddSystem<engine::InputSystem>(engine_);
    engine_.AddSystem<engine::PhysicsWorld>();
    // The clip names come from sound_, so the catalogue asks for sounds that the tests can later
    // recognise as "choice" and "walk". The settings are changed before the application starts.
    catalogue_ =
        WithGameSettings(catalogue_, R"("soundCharacterChoice": ")" + sound_.Clip("choice") +
                                         R"(", "soundWalkTap": ")" + sound_.Clip("walk") + R"(")");
    PutAssets();
    PutJson("test/theme1.json", kRoom);
  }
  Main::GameManager& EnterRoom() {
    auto& gm = StartToTitle();
    gm.LoadThemeScene(Theme("home"));
    RunUntil([&] { return gm.ScreenState() == State::ThemeRoom; });
    sound_.MakeController();
    return gm;
  }
  // Null when no object has that name. The lookup is by object name, so it depends on the
  // "Character" names that the scene text builds.
  SpineControlCharacter* CharacterAt(int i) {
    auto* o = engine::GameObject::Find("Character" + std::to_string(i));
    return o ? o->GetComponent<SpineControlCharacter>() : nullptr;
  }
  engine::Camera* Camera() {
    return engine::GameObject::Find("RoomCamera")->GetComponent<engine::Camera>();
  }
  // A tap at a world point through the room camera.
  void TapAt(engine::Vec2 world) {
    // The queue takes screen points, so the world point goes through the room camera first. Press
    // and release are queued together, and the frames that follow deliver both.
    engine::Vec2 screen = Camera()->WorldToScreenPoint({world, 0}).xy();
    auto& q = engine::InputSystem::Of(engine_)->queue();
    q.Press(0, screen);
    q.Release(0);
    engine_.RunFrames(2);
  }
  // A speed of zero alone is not enough, since a character resting on its seat is not walking
  // either. Use it after TapAt, whose two frames give the walk time to begin.
  void WalkUntilStill(SpineControlCharacter* c) {
    RunUntil([&] { return !c->isIdle() && c->speed() == 0; }, 30);
  }
  FlowAudio sound_{engine_};
};

using Played = std::vector<std::string>;

// Follows the chosen character from its seat to the pre-idle point at y -3.2, then along the floor
// line at y -3.6.
TEST_F(RoomTest, TheChosenCharacterLeavesItsSeatOnTheOverlayAndStopsAtTheBorder) {
  EnterRoom();
  auto* papa = CharacterAt(0);
  auto* figure = papa->GetComponent<engine::SkeletonAnimation>();
  ASSERT_TRUE(papa->isActive());
  EXPECT_EQ(figure->sortingLayerName(), "Overlay");
  // The collider is off while the character is chosen. The test of the way back to the seat checks
  // that it is switched on again.
  EXPECT_FALSE(papa->gameObject().GetComponent<engine::Collider2D>()->enabled());
  RunUntil([&] { return !papa->isIdle(); });
  EXPECT_NEAR(papa->transform().position().y, -3.2f, 1e-4) << "on the pre-idle point";
  // The target x of 20 is cut to the border at 6. The checks below allow 0.051 because the walk
  // may end a little short of its target.
  TapAt({20, -3.6f});
  WalkUntilStill(papa);
  EXPECT_NEAR(papa->transform().position().x, 6, 0.051f) << "only as far as the border";
  EXPECT_NEAR(papa->transform().position().y, -3.6f, 0.01f);
  EXPECT_FLOAT_EQ(figure->scaleX(), -1) << "faces right";
  EXPECT_EQ(figure->sortingLayerName(), "Overlay");
  EXPECT_EQ(figure->sortingOrder(), -40) << "the order follows the height on the line";
  EXPECT_EQ(papa->stateEnum(), CoreLibrary::SpineState::StayLookAtPlayerIdle);

  float x = papa->transform().position().x;
  // A distance of 0.03 lies within the slack allowed for stopping. The exact comparison of x
  // afterwards shows that not even a tiny step was made.
  TapAt({x - 0.03f, -3.6f});
  engine_.RunFrames(10);
  EXPECT_FLOAT_EQ(papa->transform().position().x, x) << "a tap this close starts no walk";
  EXPECT_EQ(papa->stateEnum(), CoreLibrary::SpineState::StayLookAtPlayerIdle);
}

TEST_F(RoomTest, ATapOnSomethingThatTakesTapsDoesNotMoveTheCharacter) {
  EnterRoom();
  auto* papa = CharacterAt(0);
  RunUntil([&] { return !papa->isIdle(); });
  engine::Vec3 before = papa->transform().position();
  // This point is the centre of the icon, whose collider has a radius of 0.8. Had the tap also
  // counted as a floor tap, the character would have set off towards x 4, and the 30 frames give
  // that time to show.
  TapAt({4, 2});  // the mission icon
  engine_.RunFrames(30);
  EXPECT_FLOAT_EQ(papa->transform().position().x, before.x);
}

TEST_F(RoomTest, ChoosingAnotherSendsTheFirstBackToItsSeatAndAQuickSecondChoiceIsIgnored) {
  auto& gm = EnterRoom();
  auto* papa = CharacterAt(0);
  auto* mama = CharacterAt(1);
  RunUntil([&] { return !papa->isIdle(); });
  TapAt({0, -3.6f});
  WalkUntilStill(papa);
  // A choice made within a second of the last one is ignored, so the test lets that second pass
  // before it chooses.
  RunSeconds(1.1f);
  auto* room = MainRoomController::Instance();
  ASSERT_NE(room, nullptr);
  room->ChangeCharacter(1);
  room->ChangeCharacter(0);  // within a second: ignored
  EXPECT_EQ(gm.GetActiveCharacterIndex(), 1);
  EXPECT_TRUE(mama->isActive());
  EXPECT_FALSE(papa->isActive());
  RunUntil([&] { return papa->isIdle(); }, 30);
  // The comparison is exact, so the character must be set onto the seat itself and not just stop
  // near it. The layer and order checked next are the ones its skeleton was given in the scene, so
  // leaving the Overlay layer has to restore both.
  EXPECT_EQ(papa->transform().position(), (engine::Vec3{-4, -1, 0}));
  EXPECT_EQ(papa->GetComponent<engine::SkeletonAnimation>()->sortingLayerName(), "MiddleLayer");
  EXPECT_EQ(papa->GetComponent<engine::SkeletonAnimation>()->sortingOrder(), 3);
  EXPECT_TRUE(papa->gameObject().GetComponent<engine::Collider2D>()->enabled());
  EXPECT_EQ(papa->stateEnum(), CoreLibrary::SpineState::Sitting);
  EXPECT_EQ(store_.GetInt("curChar", -1), 1) << "the choice is kept for the theme";
  // Waits out the second again, so that the missing event can be put down to the character being
  // chosen already and not to the block on quick choices. TakeEvents drops what the earlier change
  // raised.
  RunSeconds(1.1f);
  TakeEvents();
  room->ChangeCharacter(1);  // the one already chosen
  EXPECT_FALSE(Raised("EventsGameState.OnChangeActivateCharacter"));
}

TEST_F(RoomTest, AFloorTapThatStartsAWalkAnswersWithTheWalkSound) {
  EnterRoom();
  auto* papa = CharacterAt(0);
  RunUntil([&] { return !papa->isIdle(); });
  // Empties the list of sounds from entering the room, so what follows belongs to the tap.
  sound_.TakePlayed();
  TapAt({3, -3.6f});
  EXPECT_EQ(sound_.TakePlayed(), Played{"walk"});
  WalkUntilStill(papa);
  const float x = papa->transform().position().x;
  TapAt({x - 0.03f, -3.6f});  // where the character already stands: no walk, no sound
  TapAt({20, -3.6f});         // past the border: a walk to it
  WalkUntilStill(papa);
  // The target 30 is cut to 6, where the character stands already. Of the three taps since the
  // last TakePlayed just the middle one starts a walk, hence a single sound. Waiting for the walk
  // to end matters, as a tap in the middle of it would test something else.
  TapAt({30, -3.6f});  // at the border already: nowhere to go
  EXPECT_EQ(sound_.TakePlayed(), Played{"walk"});
}

TEST_F(RoomTest, ChoosingACharacterSoundsOnlyWhenTheChoiceChanges) {
  EnterRoom();
  auto* room = MainRoomController::Instance();
  ASSERT_NE(room, nullptr);
  RunSeconds(1.1f);
  sound_.TakePlayed();
  room->ChangeCharacter(0);  // the one already chosen
  // Without this wait the change to character 1 could be refused for coming too soon after the
  // call above, and the sound would be missing for the wrong reason.
  RunSeconds(1.1f);
  EXPECT_EQ(sound_.TakePlayed(), Played{});
  room->ChangeCharacter(1);
  room->ChangeCharacter(0);  // within a second: ignored
  EXPECT_EQ(sound_.TakePlayed(), Played{"choice"});
}

TEST_F(RoomTest, RoomObjectsHideWhileAMissionRunsAndTheWonItemArrives) {
  EnterRoom();
  auto* icon = engine::GameObject::Find("MissionIcon_t1_tidy");
  // The event is raised directly, with no mission loaded. The icon is checked without running a
  // frame, so the room must react inside the call.
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnLaunchMission);
  EXPECT_FALSE(icon->activeSelf());
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
  EXPECT_TRUE(icon->activeSelf());

  auto* reward = engine::GameObject::Find("Reward_ball")->GetComponent<RewardItemController>();
  engine::GameObject& item = reward->transform().GetChild(1)->gameObject();
  EXPECT_FALSE(item.activeSelf()) << "not won: only the frame";
  // The message says that no animator was found on Reward_ball. The missing animator is reported,
  // and the reward still opens below.
  EXPECT_TRUE(log_.Contains("Аниматор не найден у объекта Reward_ball"));
  // This call does more than ask: it grants a reward and makes it the actual one, which
  // GetNewReward then shows in the room.
  ASSERT_TRUE(settings().GetAvailableRewards("t1_tidy"));
  engine::GameObject* opened = nullptr;
  // The listener is added before GetNewReward, which calls it before returning. It holds a
  // reference to the local variable, so it must not be called after the test ends.
  MainRoomController::Instance()->OnNewRewardOpened().Add(
      [&](engine::GameObject* o) { opened = o; });
  MainRoomController::Instance()->GetNewReward();
  EXPECT_TRUE(item.activeSelf());
  EXPECT_EQ(opened, &reward->gameObject());
}

TEST_F(RoomTest, AMissionIconTakesTapsOnlyInItsWorkingScreen) {
  auto& gm = EnterRoom();
  auto* titleIcon =
      engine::GameObject::Find("MissionIcon_t2_sea")->GetComponent<MissionLoadController>();
  EXPECT_FALSE(titleIcon->GetComponent<engine::Collider2D>()->enabled());
  // A direct call skips the collider, so the icon has to check the working screen inside Tap as
  // well. Relying on the disabled collider alone would let this call start t2_sea.
  titleIcon->Tap();  // passed on by a remote, past the switched-off collider
  EXPECT_EQ(gm.GetCurrentMission(), nullptr);
  auto* icon =
      engine::GameObject::Find("MissionIcon_t1_tidy")->GetComponent<MissionLoadController>();
  EXPECT_TRUE(icon->GetComponent<engine::Collider2D>()->enabled());
  icon->Tap();
  EXPECT_EQ(gm.GetCurrentMission(), Mission("t1_tidy"));
}

}  // namespace
}  // namespace flow_test
