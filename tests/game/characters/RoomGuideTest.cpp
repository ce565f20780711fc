// The room showing the way: the first guide a moment after the room opens, the hand's flights
// from the chosen character to the nearest mission not played yet, a press putting the hand
// away, and the repeat after a quiet wait.
#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "game/characters/room/MissionLoadController.h"
#include "game/characters/room/RoomGuide.h"
#include "tests/game/core/FlowFixture.h"

namespace flow_test {
namespace {

TEST(RoomGuideChoice, TheNearestUnplayedMissionElseTheNearestOfAll) {
  using C = RoomGuide::Candidate;
  struct Case {
    const char* what;
    std::vector<C> candidates;
    std::optional<size_t> chosen;
  };
  // A candidate is a position with a played flag, and the answer is an index into the list. In the
  // second row the distances from the origin are 5, about 1.41 and 3, so index 1 wins. In the
  // third the icon at distance 1 loses to the one at 4 because it was played. In the last both
  // stand at distance 2 and the earlier index stays, so a later candidate has to be strictly
  // nearer to replace it.
  const std::vector<Case> cases = {
      {"no icons", {}, std::nullopt},
      {"the nearest", {{{5, 0}, false}, {{1, 1}, false}, {{-3, 0}, false}}, 1},
      {"a played one is passed over", {{{1, 0}, true}, {{4, 0}, false}}, 1},
      {"all played: the nearest of all", {{{6, 0}, true}, {{-2, 0}, true}}, 1},
      {"a tie keeps the first", {{{2, 0}, false}, {{-2, 0}, false}}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoomGuide::ChooseMission({0, 0}, c.candidates), c.chosen) << c.what;
}

// The positions decide which mission is chosen. From the character at (-4, -1) the icon of t2_sea
// is about 4.2 units away and that of t1_tidy about 8.5. The icon of t3_broken is nearest of the
// three, one unit away, but it works in ThemeTitle, so a guide that ignored the working screen
// would pick it and fail the tests. The order of distances stays the same from the pre-idle point
// at y -3.2.
const std::string kGuidedRoom = R"({"objects": [
  {"id": "cam", "name": "RoomCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"id": "room", "name": "Room", "components": [{"type": "MainRoomController",
     "m_Characters": [{"ref": "c0", "component": "SpineControlCharacter"}]}]},
  {"id": "seat0", "name": "Seat0", "position": [-4, -1]},
  {"id": "pre0", "name": "Pre0", "position": [-4, -3.2]},
  {"id": "c0", "name": "Character0", "position": [-4, -1], "components": [
    {"type": "SkeletonAnimation", "skeletonData": "skeletons/papa.json"},
    {"type": "BoxCollider2D", "size": [1.5, 3], "isTrigger": true},
    {"type": "SpineControlCharacter", "characterIndex": 0,
     "m_Camera": {"ref": "cam", "component": "Camera"}, "borderMove": [-6, 6], "yPos": -3.6,
     "preIdlePosition": {"ref": "pre0"}, "IdlePosition": {"ref": "seat0"},
     "animations": [{"originalStateName": "sit", "stateType": "Sitting"},
                    {"originalStateName": "idle", "stateType": "StayLookAtPlayerIdle"},
                    {"originalStateName": "walk", "stateType": "WalkLookAt9"}]}]},
  {"id": "far", "name": "MissionIcon_t1_tidy", "position": [4, 2], "components": [
    {"type": "CircleCollider2D", "radius": 0.8},
    {"type": "MissionLoadController", "missionSceneID": "t1_tidy", "workingScreen": "ThemeRoom"}]},
  {"id": "near", "name": "MissionIcon_t2_sea", "position": [-1, 2], "components": [
    {"type": "CircleCollider2D", "radius": 0.8},
    {"type": "MissionLoadController", "missionSceneID": "t2_sea", "workingScreen": "ThemeRoom"}]},
  {"id": "title", "name": "MissionIcon_t3_broken", "position": [-4, 0], "components": [
    {"type": "CircleCollider2D", "radius": 0.8},
    {"type": "MissionLoadController", "missionSceneID": "t3_broken",
     "workingScreen": "ThemeTitle"}]},
  {"id": "hand", "name": "GuideHand", "position": [0, 0, 0]},
  {"id": "guide", "name": "Guide", "components": [{"type": "RoomGuide",
    "hand": {"ref": "hand"}, "startOffset": [0, 2], "flightTime": 1, "flightCount": 2}]}
]})";

class RoomGuideTest : public FlowTest {
 protected:
  // The input, physics and skeleton types are registered before a test loads the room, because its
  // JSON names components of those kinds. The room text is put in place last, still ahead of the
  // first scene load.
  void SetUp() override {
    FlowTest::SetUp();
    engine::RegisterInputTypes();
    engine::RegisterPhysicsTypes();
    engine::InstallSkeleton(engine_);
    engine_.AddSystem<engine::InputSystem>(engine_);
    engine_.AddSystem<engine::PhysicsWorld>();
    PutJson("test/theme1.json", kGuidedRoom);
  }
  // Returns as soon as the screen state becomes ThemeRoom, so the delays the tests measure count
  // from about that moment.
  RoomGuide* EnterRoom() {
    auto& gm = StartToTitle();
    gm.LoadThemeScene(Theme("home"));
    RunUntil([&] { return gm.ScreenState() == CoreLibrary::ScreenState::ThemeRoom; });
    return engine::GameObject::Find("Guide")->GetComponent<RoomGuide>();
  }
  // Gives "none" when the guide has no destination, so a failed comparison prints a readable word
  // instead of following a null pointer.
  std::string Destination(RoomGuide* guide) {
    return guide->destination() ? guide->destination()->missionSceneID : "none";
  }
  // Holds the pointer down for the given time, five pixels in from the screen's origin and away
  // from the icons. The last frame lets the release be handled before the caller goes on.
  void Press(float seconds) {
    auto& q = engine::InputSystem::Of(engine_)->queue();
    q.Press(0, {5, 5});
    RunSeconds(seconds);
    q.Release(0);
    engine_.RunFrames(1);
  }
};

// Follows one whole guide by the clock. With a flight time of 1 and a flight count of 2, the
// checks fall at about 1.1, 1.5 and 2.9 seconds after the hand appears: resting on the icon, early
// in the second flight, and gone.
TEST_F(RoomGuideTest, TheHandFliesTwiceFromTheCharacterToTheNearestUnplayedMission) {
  RoomGuide* guide = EnterRoom();
  ASSERT_NE(guide, nullptr);
  // The hand waits hidden until the room has been open for a moment.
  auto* handObject = guide->hand.Get();
  ASSERT_NE(handObject, nullptr);
  EXPECT_FALSE(handObject->activeSelf());
  // Still hidden after 1.3 seconds and out within 0.5 more, which brackets the first delay without
  // fixing its exact length.
  RunSeconds(1.3f);
  EXPECT_FALSE(handObject->activeSelf()) << "not before the first delay";
  RunUntil([&] { return handObject->activeSelf(); }, 0.5f);
  EXPECT_EQ(Destination(guide), "t2_sea") << "the nearer of the room's unplayed missions";
  engine::Vec2 start = handObject->transform().position().xy();
  engine::Vec2 papa = engine::GameObject::Find("Character0")->transform().position().xy();
  EXPECT_NEAR(start.x, papa.x, 0.05f) << "sets off from the chosen character";
  // The 2 is the vertical part of startOffset in the room's JSON.
  EXPECT_NEAR(start.y, papa.y + 2, 0.05f);
  RunSeconds(1.1f);
  EXPECT_NEAR(handObject->transform().position().x, -1, 0.01f) << "rests on the icon";
  EXPECT_NEAR(handObject->transform().position().y, 2, 0.01f);
  RunSeconds(0.4f);
  EXPECT_TRUE(handObject->activeSelf()) << "a second flight";
  // The flight runs from x -4 to x -1, so -2.5 is its middle. Being left of it 0.4 seconds after
  // the rest on the icon means that the hand jumped back and set off again.
  EXPECT_LT(handObject->transform().position().x, -2.5f) << "back at the start";
  RunSeconds(1.4f);
  EXPECT_FALSE(handObject->activeSelf()) << "away after two flights";
  EXPECT_TRUE(log_.Contains("RoomGuide: the hand shows the way to t2_sea"));
}

TEST_F(RoomGuideTest, APressPutsTheHandAwayAndTheGuideRepeatsAfterAQuietWait) {
  RoomGuide* guide = EnterRoom();
  auto* handObject = guide->hand.Get();
  RunUntil([&] { return handObject->activeSelf(); }, 2);
  Press(0.1f);
  EXPECT_FALSE(handObject->activeSelf()) << "a press puts the hand away";
  Configs::MissionDataSettings* sea = Mission("t2_sea");
  // Marks the mission as played straight in the settings, without launching it, so the next guide
  // has to choose again and cannot reuse its earlier destination.
  sea->IsMissionLaunched = true;  // played since
  RunSeconds(11.5f);
  EXPECT_FALSE(handObject->activeSelf()) << "the quiet wait is not over";
  // The hand is hidden during this press, so the wait must restart on a press even when there is
  // nothing to put away. By the end of the next 11.5 seconds about 23.5 have passed since the
  // first press, and a wait that had not restarted would have brought the hand out.
  Press(0.5f);  // pressing starts the wait again
  RunSeconds(11.5f);
  EXPECT_FALSE(handObject->activeSelf());
  // Together with the check above, this places the repeat between 11.5 and 12.5 seconds after the
  // release.
  RunUntil([&] { return handObject->activeSelf(); }, 1);
  EXPECT_EQ(Destination(guide), "t1_tidy") << "the played mission is passed over";
}

TEST_F(RoomGuideTest, NoGuideOffItsScreen) {
  auto& gm = StartToTitle();
  gm.LoadThemeScene(Theme("home"));
  RunUntil([&] { return gm.ScreenState() == CoreLibrary::ScreenState::ThemeRoom; });
  auto* guide = engine::GameObject::Find("Guide")->GetComponent<RoomGuide>();
  // The guide is moved to another working screen while the game stays in ThemeRoom, so the
  // mismatch alone must keep it quiet.
  guide->workingScreen = CoreLibrary::ScreenState::ThemeTitle;
  // Twenty seconds is longer than both the first delay and the quiet wait before a repeat.
  RunSeconds(20);
  EXPECT_FALSE(guide->hand->activeSelf());
  // The hand's state is read once, at the end, so the log is what would show a guide that came and
  // went in between. The text stops before the mission's name and so matches whatever the
  // destination.
  EXPECT_FALSE(log_.Contains("RoomGuide: the hand shows the way"));
}

}  // namespace
}  // namespace flow_test
