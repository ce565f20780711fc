// The forest chase: the runner's speed against the child's tap rate, Grandpa's speed against the
// gap, the end of the path, the waypoints' drawing order and facing, the camera and its bounds,
// and the broken setups that keep the chase off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonJson.h"
#include "game/characters/SpineCharacterNormalStateController.h"
#include "game/minigames/runner/RunnerModule.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace {

using SpineState = CoreLibrary::SpineState;

// The chase reports through two of these bools: isRunningStop while the runner stands and
// isRunnerHome at the end of the path. The single state has no transitions, so the mission does
// not move on by itself during a test.
const char* kChaseMission = R"({
  "parameters": [
    {"name": "isMissionStart", "type": "bool"},
    {"name": "ScenarioStep", "type": "int"},
    {"name": "CompleteAction", "type": "int"},
    {"name": "isActionAnyElement", "type": "trigger"},
    {"name": "isRunningStop", "type": "bool"},
    {"name": "isRunnerHome", "type": "bool"}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]
})";

// The smallest figure that can be drawn and animated. The animation names "idle" and "run" must
// match those that Figure maps its states to.
const char* kFigure = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"type": "circle", "radius": 0.5}}}},
  "animations": {"idle": {"duration": 1}, "run": {"duration": 0.5}}
})";

// The forest mission's tuning: a tap adds 0.1; 0.7 s of grace, then 0.004 a frame (0.24 a
// second) lost.
constexpr float kSlowDown = 0.004f;
constexpr float kGrace = 0.7f;
constexpr float kMaxSpeed = 0.05f;  // 3 units a second at full speed

// Builds a complete chase in code. A test usually calls MakeChase, then FinishOpeningRun, and from
// there taps with Click or Tap while frames run on a virtual clock.
class Chase : public mission_test::MissionTest {
 public:
  Chase() {
    engine::RegisterRenderTypes();
    // 1280 x 720 has the same 16:9 ratio as the 1920 x 1080 layout, so the camera bounds are not
    // widened unless a test changes the screen.
    engine::Screen::SetSize(1280, 720);
    MakeMission(kChaseMission);
    engine::Json figure = engine::Json::parse(kFigure);
    engine::LoadContext ctx("figure.json", &engine_.assets());
    // Read once and shared by every figure the fixture makes.
    figure_ = engine::skeleton::ReadSkeletonData(figure, ctx);
  }
  // The screen size is global and outlives the fixture, so it is put back for the tests that
  // follow.
  ~Chase() override { engine::Screen::SetSize(1280, 720); }

  // The position is set after the parent, as a world position: a child made at -3 under a parent
  // at -3 stands at -3, not -6.
  engine::GameObject* Make(const std::string& name, engine::Vec3 at = {},
                           engine::GameObject* parent = nullptr) {
    auto* o = engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(at);
    return o;
  }
  // The chase is configured with the state names "Stand" and "Run"; the tests read the animation
  // names behind them, "idle" and "run".
  SpineCharacterNormalStateController* Figure(engine::GameObject* o) {
    o->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(figure_);
    auto* c = o->AddComponent<SpineCharacterNormalStateController>();
    c->NormalStates = {{"Stand", "idle"}, {"Run", "run"}};
    return c;
  }
  // A path of waypoints; each carries its marker (sorting order = 10 + its index, flipped when
  // it is odd).
  engine::GameObject* Path(const std::string& name, const std::vector<engine::Vec2>& points) {
    auto* path = Make(name);
    for (size_t i = 0; i < points.size(); ++i) {
      auto* p = Make(name + std::to_string(i), {points[i].x, points[i].y, 0}, path);
      auto* marker = p->AddComponent<engine::SpriteRenderer>();
      marker->SetSortingLayerName(i % 2 ? "FrontLayer" : "MiddleLayer");
      marker->SetSortingOrder(10 + static_cast<int>(i));
      marker->SetFlipX(i % 2 == 1);
    }
    return path;
  }

  // Two runners (character 0 and 1) at the start, Grandpa behind them, and two long paths to
  // the right: a short opening run, then 40 units of path, then a short last leg.
  RunnerModule* MakeChase(const std::function<void(RunnerModule&)>& change = {}) {
    engine_.RunFrames(1);  // the mission starts itself and chooses the character
    for (int i = 0; i < 2; ++i) {
      auto* o = Make("Runner" + std::to_string(i), {0, 0, 0});
      runners_.push_back(Figure(o));
      // Only the chosen character's figure is active, which is why the first frame has to run
      // before the index is read.
      o->SetActive(i == mission_->ActiveCharacterIndex());
    }
    grandpa_ = Make("Grandpa", {-3, 0, 0});
    // Grandpa's controller sits on a child. The chase is given the parent, finds the controller
    // below it, and the tests measure the child's position.
    Figure(Make("GrandpaFigure", {-3, 0, 0}, grandpa_));
    // Four waypoints, indices 0 to 3. The leg to index 1 is the opening run, after which the
    // runner heads for index 2 and needs taps.
    runnerPath_ = Path("RunnerPath", {{0, 0}, {1, 0}, {41, 0}, {42, 0}});
    grandpaPath_ = Path("GrandpaPath", {{-3, 0}, {-2, 0}, {40, 0}, {41, 0}});
    camera_ = Make("Camera", {0, 2, -10});
    auto* module = Make("Chase");
    bar_ = Make("SpeedBar")->AddComponent<engine::UiImage>();
    auto chase = std::make_unique<RunnerModule>();
    chase->m_Camera = camera_;
    chase->cameraBounds = {-5, 30};
    // 1920 pixels at 80 a unit make the layout 24 units wide.
    chase->referenceResolution = {1920, 1080};
    chase->pixelPerUnit = 80;
    for (auto* r : runners_) chase->characters.emplace_back(r);
    chase->characterStayState = "Stand";
    chase->characterRunState = "Run";
    chase->grandpa = grandpa_;
    chase->grandpaStayState = "Stand";
    chase->grandpaRunState = "Run";
    chase->characterWayPoint = runnerPath_;
    chase->grandpaWayPoint = grandpaPath_;
    chase->slowDown = kSlowDown;
    chase->increaseSpeed = 0.1f;
    chase->maxSpeed = kMaxSpeed;
    chase->deleayBeforeReduseSpeed = kGrace;
    chase->speedBar = bar_;
    chase->missionAnimatorParameter = "isRunnerHome";
    // Runs after every default is set and before the module is attached, so a test can override or
    // break any field before the chase reads its setup.
    if (change) change(*chase);
    // The object takes ownership of the module; chase_ only points to it and is valid as long as
    // the object lives.
    chase_ = static_cast<RunnerModule*>(module->AttachComponent(std::move(chase)));
    return chase_;
  }
  engine::GameObject* Runner() { return &chase_->runner()->gameObject(); }
  engine::GameObject* GrandpaFigure() { return &chase_->follower()->gameObject(); }
  float RunnerX() { return Runner()->transform().position().x; }
  // Adding a half rounds to the nearest frame. Without it a product such as 19.9999 would be cut
  // to 19 frames and the tap rhythm would drift.
  int Frames(float seconds, int fps = 60) { return static_cast<int>(seconds * fps + 0.5f); }
  void RunSeconds(float s) { engine_.RunFrames(Frames(s)); }
  // Runs until the opening run is over and the runner waits for the child.
  void FinishOpeningRun() {
    // At most 600 frames, ten seconds, so a chase that never starts fails at the assertion instead
    // of looping forever. That assertion ends only this helper; the calling test goes on.
    for (int i = 0; i < 600 && chase_->runnerWaypoint() < 2; ++i) engine_.RunFrame();
    ASSERT_EQ(chase_->runnerWaypoint(), 2);
    // One more frame, so that the new waypoint has taken effect on speed, drawing order and facing
    // before a test reads them.
    engine_.RunFrame();
  }
  // Taps `rate` times a second for `seconds`; the lowest and highest speed seen after the first
  // tap.
  std::pair<float, float> Tap(float rate, float seconds) {
    // The rate becomes a whole number of frames: 3 taps a second is one every 20 frames, 0.5 is
    // one every 120.
    const int every = Frames(1.0f / rate);
    // Both start at the far end of the speed range 0 to 1, so the first reading replaces them.
    float low = 1, high = 0;
    for (int f = 0; f < Frames(seconds); ++f) {
      // The tap comes before the frame, and the first one at frame 0, so the zero speed before any
      // tap is never counted as the lowest.
      if (f % every == 0) chase_->Click();
      engine_.RunFrame();
      low = std::min(low, chase_->runnerSpeed());
      high = std::max(high, chase_->runnerSpeed());
    }
    return {low, high};
  }
  bool Param(const std::string& name) { return mission_->GetBool(name); }

  // What one broken setup leaves: one error naming the module's object and what is wrong, and
  // nothing moving.
  void ExpectChaseOff(const std::string& error) {
    // Exactly one error is allowed, so a test that tries several setups must clear the log before
    // each.
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("RunnerModule on Chase"), std::string::npos)
        << log_.Errors()[0];
    EXPECT_NE(log_.Errors()[0].find(error), std::string::npos) << log_.Errors()[0];
    EXPECT_FALSE(chase_->isSetUp());
    // A tap must do nothing either; without it the runner would stand still even in a working
    // chase.
    chase_->Click();
    RunSeconds(1);
    EXPECT_EQ(chase_->runnerSpeed(), 0);
    // Compared exactly: the runners and the camera were made at x 0 and must not move at all.
    for (auto* r : runners_) EXPECT_EQ(r->transform().position().x, 0) << "nothing moves";
    EXPECT_EQ(camera_->transform().position().x, 0);
  }

  std::shared_ptr<engine::skeleton::SkeletonData> figure_;
  // MakeChase appends to this list and hands all of it to the chase. A test that builds several
  // chases must clear it, or the old runners would come first and be taken as characters 0 and 1.
  std::vector<SpineCharacterNormalStateController*> runners_;
  engine::GameObject* grandpa_ = nullptr;
  engine::GameObject* runnerPath_ = nullptr;
  engine::GameObject* grandpaPath_ = nullptr;
  engine::GameObject* camera_ = nullptr;
  engine::UiImage* bar_ = nullptr;
  RunnerModule* chase_ = nullptr;
};

TEST_F(Chase, GrandpasSpeedFollowsTheGap) {
  // dx across, dy the height difference less one unit.
  struct Case {
    // Across, only the part of dx beyond 5 counts, times the runner's speed: 7 gives 2 × 0.5 = 1.
    // A result under a tenth is standing, so 5.05 gives 0, and twice the runner's speed is the
    // ceiling. The two distances add up: at height 1.5 the result is 1 with dx 2 and 1.5 with dx
    // 4.
    float dx, dy, runner, expected;
    const char* why;
  } cases[] = {
      {2, -1, 1, 0, "close behind at the same height: he waits"},
      {4, -1, 1, 0, "four across at the same height is still close"},
      {5.5f, -1, 1, 0.5f, "half a unit beyond the five: half the runner's speed"},
      {5.5f, -1, 0.5f, 0.25f, "in proportion to the runner's speed"},
      {7, -1, 0.5f, 1, "two units beyond: twice the runner's speed"},
      {30, -1, 1, 2, "far behind: never more than twice the runner's speed"},
      {30, -1, 0, 0, "the runner stands: so does he"},
      {5.05f, -1, 1, 0, "a crawl below a tenth is standing"},
      {2, 1.5f, 1, 1, "near across but far below: the height gap counts"},
      {2, 3.5f, 0.5f, 1, "the height gap is capped at twice the runner's speed as well"},
      {2, 0.55f, 1, 0, "a small height gap is a crawl: standing"},
      {4, 1.5f, 1, 1.5f, "four across and above: across and height together"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The rule is a static function of three numbers, so no chase has to be built.
    EXPECT_NEAR(RunnerModule::FollowerSpeed(c.dx, c.dy, c.runner), c.expected, 1e-5f);
  }
}

TEST_F(Chase, RunnerSpeedAgainstTheTapRate) {
  struct Case {
    // One tap a second gains 0.1 and loses 0.3 s × 0.24 = 0.072, so about 0.03 is left each time.
    // At two or three a second the next tap comes within the 0.7 s of grace and nothing is lost;
    // nine taps in 3 s make 0.9. A tap every two seconds is used up after 0.7 + 0.42 s, so the
    // speed falls to 0.
    float rate, seconds;
    bool keepsGoing;
    float highAtLeast, highAtMost;
    const char* why;
  } cases[] = {
      {1, 12, true, 0.3f, 1, "one tap a second keeps the runner going, slowly faster"},
      {2, 6, true, 1, 1, "two taps a second reach full speed"},
      {3, 3, true, 0.85f, 1, "three a second: a tenth a tap, towards full"},
      {0.5f, 8, false, 0.1f, 0.1f + 1e-5f, "a tap every two seconds is not enough"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    MakeChase();
    FinishOpeningRun();
    EXPECT_EQ(chase_->runnerSpeed(), 0) << "after the opening run the child must tap";
    const auto [low, high] = Tap(c.rate, c.seconds);
    // The lowest speed tells the two outcomes apart: a runner who keeps going never touches 0
    // after the first tap.
    if (c.keepsGoing)
      EXPECT_GT(low, 0);
    else
      EXPECT_EQ(low, 0);
    EXPECT_GE(high, c.highAtLeast);
    EXPECT_LE(high, c.highAtMost);
    EXPECT_NEAR(bar_->fillAmount(), chase_->runnerSpeed(), 1e-6f) << "the bar shows the speed";
    // The old chase and its runners are switched off rather than destroyed, so they no longer move
    // or react while the next case runs.
    chase_->gameObject().SetActive(false);
    for (auto* r : runners_) r->gameObject().SetActive(false);
    runners_.clear();
  }
}

TEST_F(Chase, TapsWithinTheGraceRiseATenthEachUpToFull) {
  MakeChase();
  FinishOpeningRun();
  // Taps 11 and 12 go past the tenth on purpose: the speed must stay at 1.
  for (int tap = 1; tap <= 12; ++tap) {
    chase_->Click();
    EXPECT_NEAR(chase_->runnerSpeed(), std::min(1.0f, 0.1f * tap), 1e-5f) << "tap " << tap;
    // 0.56 s between taps is inside the grace of 0.7 s, and each tap starts the grace anew, so the
    // expected speed is simply 0.1 times the taps.
    RunSeconds(kGrace * 0.8f);  // no slowing within the grace
  }
}

TEST_F(Chase, WithoutTapsTheRunnerStopsExactlyAndBothStand) {
  MakeChase();
  FinishOpeningRun();
  // Full speed, then nothing: the grace, then 0.18 a second down to exactly 0.
  for (int i = 0; i < 11; ++i) chase_->Click();
  // Still inside the grace, after 0.63 of 0.7 s, so the speed must be exactly 1.
  RunSeconds(kGrace * 0.9f);
  EXPECT_EQ(chase_->runnerSpeed(), 1);
  EXPECT_FALSE(Param("isRunningStop"));
  EXPECT_EQ(chase_->runnerState(), SpineState::RunLookAt9);
  // The rest of the grace, then 1 / (0.004 × 60), about 4.2 s, to lose full speed, and a tenth of
  // a second to spare.
  RunSeconds(kGrace * 0.1f + 1.0f / (kSlowDown * 60) + 0.1f);
  // Compared exactly, because a tiny speed left over would keep the runner creeping and the stop
  // would not be reported.
  EXPECT_EQ(chase_->runnerSpeed(), 0.0f);
  const float stoppedAt = RunnerX();
  RunSeconds(1);
  EXPECT_EQ(RunnerX(), stoppedAt);
  EXPECT_TRUE(Param("isRunningStop"));
  EXPECT_EQ(chase_->runnerState(), SpineState::StayLookAtPlayerIdle);
  EXPECT_EQ(Runner()->GetComponent<engine::SkeletonAnimation>()->currentAnimationName(), "idle");
  EXPECT_EQ(chase_->grandpaState(), SpineState::StayLookAtPlayerIdle);
  EXPECT_EQ(chase_->grandpaSpeed(), 0);
  // One tap and it runs again.
  chase_->Click();
  RunSeconds(0.1f);
  EXPECT_FALSE(Param("isRunningStop"));
  EXPECT_GT(RunnerX(), stoppedAt);
}

TEST_F(Chase, GrandpaWaitsWhileCloseAndRunsAfterTheRunner) {
  MakeChase();
  FinishOpeningRun();
  const float grandpaStart = GrandpaFigure()->transform().position().x;
  EXPECT_EQ(chase_->grandpaState(), SpineState::StayLookAtPlayerIdle);
  float fastest = 0;
  // Ten seconds of tapping three times a second, which brings the runner to full speed and keeps
  // it there.
  for (int f = 0; f < Frames(10); ++f) {
    if (f % 20 == 0) chase_->Click();
    engine_.RunFrame();
    // The ratio is taken every frame, so a short burst cannot slip through. The lower limit on the
    // divisor avoids dividing by zero while the runner stands.
    fastest = std::max(fastest, chase_->grandpaSpeed() / std::max(chase_->runnerSpeed(), 1e-3f));
  }
  const float gap = RunnerX() - GrandpaFigure()->transform().position().x;
  EXPECT_GT(GrandpaFigure()->transform().position().x, grandpaStart + 5) << "he ran after it";
  // Grandpa stands up to a gap of 5 and matches the runner at 6, where (6 - 5) × the runner's
  // speed equals that speed. The gap therefore settles near 6, inside the limits of 4 and 8.
  EXPECT_GT(gap, 4) << "and keeps his distance";
  EXPECT_LT(gap, 8);
  EXPECT_LE(fastest, 2.0f + 1e-4f) << "never faster than twice the runner";
  EXPECT_EQ(chase_->grandpaState(), SpineState::RunLookAt9);
}

TEST_F(Chase, EveryFrameRatePlaysTheSame) {
  std::vector<float> reached;
  for (int fps : {60, 30}) {
    // Each pass gets its own fixed frame length, 1/60 or 1/30 s, independent of the machine's
    // speed.
    engine_.SetFrameClock(std::make_unique<engine::VirtualFrameClock>(1.0 / fps));
    MakeChase();
    for (int f = 0; f < Frames(6, fps); ++f) {
      // Every 30 frames at 60 a second and every 15 at 30: two taps a second in both passes, at
      // the same moments.
      if (f % (fps / 2) == 0) chase_->Click();
      engine_.RunFrame();
    }
    reached.push_back(RunnerX());  // from 0
    chase_->gameObject().SetActive(false);
    for (auto* r : runners_) r->gameObject().SetActive(false);
    runners_.clear();
  }
  // Rules out two runners that agree only because neither moved.
  EXPECT_GT(reached[0], 5);
  EXPECT_NEAR(reached[0], reached[1], 0.2f) << "30 frames a second run as far as 60";
}

TEST_F(Chase, TheEndOfThePathSetsTheMissionBoolOnceAndStopsBoth) {
  MakeChase();
  FinishOpeningRun();
  int frames = 0;
  // Gives up after 60 seconds' worth of frames, so a chase that never ends fails at the assertion
  // below.
  while (chase_->isRunning() && frames++ < Frames(60)) {
    if (frames % 20 == 0) chase_->Click();
    engine_.RunFrame();
  }
  ASSERT_FALSE(chase_->isRunning());
  EXPECT_TRUE(Param("isRunnerHome"));
  EXPECT_NEAR(RunnerX(), 42, 0.1f);
  EXPECT_EQ(chase_->runnerWaypoint(), 3) << "the index stays at the last waypoint";
  EXPECT_EQ(chase_->runnerState(), SpineState::StayLookAtPlayerIdle) << "both stand at the end";
  EXPECT_EQ(chase_->grandpaState(), SpineState::StayLookAtPlayerIdle);
  EXPECT_EQ(GrandpaFigure()->GetComponent<engine::SkeletonAnimation>()->currentAnimationName(),
            "idle");
  // Both positions are kept to show that later taps do not move anyone from the spot.
  const engine::Vec3 runnerAt = Runner()->transform().position();
  const engine::Vec3 grandpaAt = GrandpaFigure()->transform().position();
  // The scenario takes the bool back; the finished chase does not set it again nor move on.
  mission_->Bool_SetToFalse("isRunnerHome");
  for (int i = 0; i < 10; ++i) chase_->Click();
  RunSeconds(2);
  // The bool was taken back above; still false after ten taps and two seconds, it was set only at
  // the moment of arrival.
  EXPECT_FALSE(Param("isRunnerHome"));
  EXPECT_EQ(Runner()->transform().position().x, runnerAt.x);
  EXPECT_EQ(GrandpaFigure()->transform().position().x, grandpaAt.x);
  // The runner is at 42, but the right bound is 30.
  EXPECT_FLOAT_EQ(camera_->transform().position().x, 30) << "the camera stays at its bound";
}

TEST_F(Chase, EachWaypointDecidesDrawingOrderAndFacing) {
  MakeChase();
  // Both head for waypoint 1 first: its marker (order 11, front layer, flipped).
  engine_.RunFrame();
  auto* runnerLook = Runner()->GetComponent<engine::SkeletonAnimation>();
  auto* grandpaLook = GrandpaFigure()->GetComponent<engine::SkeletonAnimation>();
  EXPECT_EQ(runnerLook->sortingOrder(), 11);
  EXPECT_EQ(runnerLook->sortingLayerName(), "FrontLayer");
  EXPECT_TRUE(runnerLook->flipX());
  EXPECT_EQ(grandpaLook->sortingOrder(), 11);
  // Now the marker of waypoint 2 applies: order 10 + 2, and as its index is even, the middle layer
  // and no flip.
  FinishOpeningRun();
  EXPECT_EQ(runnerLook->sortingOrder(), 12);
  EXPECT_EQ(runnerLook->sortingLayerName(), "MiddleLayer");
  EXPECT_FALSE(runnerLook->flipX());
}

TEST_F(Chase, TheCameraFollowsTheRunnerWithinItsBounds) {
  // The bounds are drawn in to 0.5 and 3, so a short run passes through all three cases: held
  // left, following, held right.
  MakeChase([](RunnerModule& r) { r.cameraBounds = {0.5f, 3}; });
  engine_.RunFrame();
  EXPECT_FLOAT_EQ(camera_->transform().position().x, 0.5f) << "held at the left bound";
  EXPECT_EQ(camera_->transform().position().y, 2);
  EXPECT_EQ(camera_->transform().position().z, -10);
  FinishOpeningRun();
  for (int i = 0; i < 11; ++i) chase_->Click();
  // At full speed, 3 units a second, 0.3 s takes the runner from about 1 to about 1.9, well
  // between the bounds.
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(camera_->transform().position().x, RunnerX()) << "on the runner between";
  // Another second brings the runner to about 4.9, past the right bound of 3.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(camera_->transform().position().x, 3) << "held at the right bound";
  EXPECT_EQ(camera_->transform().position().y, 2);
}

TEST_F(Chase, CameraBoundsWidenOnlyForScreensNarrowerThanTheLayout) {
  MakeChase();  // bounds -5 to 30; the layout is 1920 x 1080 at 80 pixels a unit: 12 units half
  // The layout is 1080 / 80 / 2 = 6.75 units high from the middle. A 1440 x 1080 screen then sees
  // 6.75 × 4/3 = 9 units to each side instead of 12, so both bounds move out by 3. At 1836 x 1080
  // it sees 11.475, and a difference of 0.525 is under one unit and ignored.
  struct Case {
    int w, h;
    float ppu;
    float extra;
    const char* why;
  } cases[] = {
      {1920, 1080, 80, 0, "the layout's own ratio"},
      {2400, 1080, 80, 0, "a wider screen leaves the bounds"},
      {1440, 1080, 80, 3, "4:3 sees a quarter less: the camera travels three units further"},
      {1920, 1200, 80, 1.2f, "16:10"},
      {1836, 1080, 80, 0, "less than a unit of difference is none"},
      {1280, 0, 80, 0, "a screen without height has no ratio"},
      {1440, 1080, 0, 0, "a layout without pixels per unit has no width"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // One chase serves every case, because the bounds are worked out from the size passed in and
    // the current pixelPerUnit.
    chase_->pixelPerUnit = c.ppu;
    const engine::Vec2 b = chase_->WidenedCameraBounds(c.w, c.h);
    EXPECT_NEAR(b.x, -5 - c.extra, 1e-4f);
    EXPECT_NEAR(b.y, 30 + c.extra, 1e-4f);
  }
}

TEST_F(Chase, ANarrowScreenLetsTheCameraTravelFurther) {
  // Set before the chase is built, so that it starts with the narrow screen. 1024 x 768 is 4:3,
  // which widens -5 and 30 by 3 units each.
  engine::Screen::SetSize(1024, 768);
  MakeChase();
  engine_.RunFrame();
  EXPECT_NEAR(chase_->currentCameraBounds().x, -8, 1e-4f);
  EXPECT_NEAR(chase_->currentCameraBounds().y, 33, 1e-4f);
}

TEST_F(Chase, ABrokenSetupNamesTheModuleAndKeepsTheChaseOff) {
  struct Case {
    // Also gets the fixture, so that a case can make the bare object or short path it puts into
    // the module.
    std::function<void(Chase&, RunnerModule&)> breakIt;
    std::string error;
  } cases[] = {
      {[](Chase&, RunnerModule& r) { r.characters.clear(); },
       "no runner for character 0 (the list has 0)"},
      {[](Chase&, RunnerModule& r) { r.characters[0] = {}; },
       "no runner for character 0 (the list has 2)"},
      {[](Chase&, RunnerModule& r) { r.grandpa = {}; }, "no Grandpa"},
      {[](Chase& t, RunnerModule& r) { r.grandpa = t.Make("Bare"); },
       "Grandpa Bare has no character state controller"},
      {[](Chase& t, RunnerModule& r) {
         r.characterWayPoint = t.Path("Short", {{0, 0}});
       },
       "the runner's path needs at least two waypoints"},
      {[](Chase& t, RunnerModule& r) { r.grandpaWayPoint = t.Make("Empty"); },
       "Grandpa's path needs at least two waypoints"},
      {[](Chase&, RunnerModule& r) { r.characterWayPoint = {}; },
       "the runner's path needs at least two waypoints"},
      {[](Chase&, RunnerModule& r) { r.characterRunState = "Sprint"; },
       "animation state 'Sprint' of Runner0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // Each case must leave exactly one error, so those of the case before are dropped first.
    log_.sink().Clear();
    MakeChase([&](RunnerModule& r) { c.breakIt(*this, r); });
    engine_.RunFrames(1);
    ExpectChaseOff(c.error);
    chase_->gameObject().SetActive(false);
    for (auto* r : runners_) r->gameObject().SetActive(false);
    runners_.clear();
  }
}

TEST_F(Chase, AChosenCharacterPastTheRunnersListKeepsTheChaseOff) {
  // Set before MakeChase, so index 5 is already chosen when the chase looks for its runner. It
  // matches neither of the two, so the error names both the index and the length of the list.
  mission_->tChar = 5;
  MakeChase();
  engine_.RunFrames(1);
  ExpectChaseOff("no runner for character 5 (the list has 2)");
}

}  // namespace
