// The timing games: the pendulum's swing, good and bad stops, the box that swells, and the
// slider's band.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/input/InputTypes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiTypes.h"
#include "game/minigames/timing/BoxResize.h"
#include "game/minigames/timing/PendulumController.h"
#include "game/minigames/timing/SliderClick.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// A looping curve through these (time, value) points.
engine::Curve Linear(std::initializer_list<std::pair<float, float>> points) {
  engine::Curve c;
  for (auto [t, v] : points) c.AddKey(t, v);
  // Looping makes time past the last key start over: with a last key at 12, second 13 reads like
  // second 1.
  c.SetWrap(engine::CurveWrap::Loop);
  return c;
}

class Timing : public MissionTest {
 protected:
  // The component types and systems the games rely on are set up before any object is made.
  // Gravity is zero, so only the games' own code moves things.
  Timing() {
    engine::RegisterInputTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterUiTypes();
    engine_.AddSystem<engine::InputSystem>(engine_);
    engine_.AddSystem<engine::PhysicsWorld>().SetGravity({0, 0});
    auto* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera_ = cameraObject->AddComponent<engine::Camera>();
    MakeMission();
  }
  // A trigger area centred on x and 4 high, so it reaches from y -2 to 2 and covers a lantern
  // passing at y 1. The tag marks the reset zones; the target box stays untagged.
  engine::GameObject* Zone(const std::string& name, float x, float width,
                           const std::string& tag = "Untagged") {
    auto* o = engine::GameObject::Create(name);
    o->SetTag(tag);
    o->transform().SetPosition({x, 0, 0});
    auto* c = o->AddComponent<engine::BoxCollider2D>();
    c->SetSize({width, 4});
    c->SetIsTrigger(true);
    return o;
  }
  // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so that 0.9 s gives 54
  // frames even if the product comes out just below 54.
  void RunSeconds(float s) { engine_.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
  engine::Camera* camera_ = nullptr;
};

// A lantern swinging from x = -6 to 6 and back at 2 units a second (one way in 6 s), over a
// box 2 wide at the middle, with reset zones at both ends.
class Pendulum : public Timing {
 protected:
  Pendulum() {
    box_ = Zone("Box", 0, 2);
    Zone("LeftEnd", -6, 1, PendulumController::kResetZoneTag);
    Zone("RightEnd", 6, 1, PendulumController::kResetZoneTag);
    auto* o = engine::GameObject::Create("Lantern");
    o->transform().SetPosition({-6, 1, 0});
    sprite_ = o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* area = o->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(0.25f);
    area->SetIsTrigger(true);
    lantern_ = o->AddComponent<PendulumController>();
    // Two good stops finish the game, and each earlier one pauses the swing for one second.
    lantern_->correctAction = 2;
    lantern_->delayStopAction = 1;
    // The curve's -1 to 1 is multiplied by this, giving x from -6 to 6. The y part is 0, so the
    // height stays at 1.
    lantern_->axis = {6, 0};
    lantern_->speed = 1;
    lantern_->moveX = Linear({{0, -1}, {6, 1}, {12, -1}});
    lantern_->targeting = box_->handle();
    yellow_ = engine::Sprite::Placeholder("yellow");
    red_ = engine::Sprite::Placeholder("red");
    lantern_->yellow = yellow_;
    lantern_->red = red_;
    resize_ = box_->AddComponent<BoxResize>();
    // The box's resizer watches the lantern's state, which is how a red lantern can pass without
    // making the box swell.
    resize_->pendulumController = lantern_;
    resize_->scaleOnEnter = 1.5f;
    // The first frame lets the components start, so the swing is already running when a test
    // begins.
    engine_.RunFrame();
  }
  float X() const { return lantern_->transform().localPosition().x; }
  // Runs until the lantern is at x (moving either way), at most 13 s.
  void RunTo(float x) {
    // The lantern moves 2 / 60, about 0.033, per frame, less than the 0.04 wide window around x,
    // so it cannot jump over the target. One full swing takes 12 s, so 13 s reach any point on the
    // path. Running out of time is not reported; the checks that follow would fail.
    for (int i = 0; i < 13 * 60 && std::abs(X() - x) > 0.02f; ++i) engine_.RunFrame();
  }
  engine::GameObject* box_ = nullptr;
  engine::SpriteRenderer* sprite_ = nullptr;
  PendulumController* lantern_ = nullptr;
  BoxResize* resize_ = nullptr;
  std::shared_ptr<engine::Sprite> yellow_, red_;
};

TEST_F(Pendulum, ItSwingsAlongItsCurves) {
  RunSeconds(3);
  EXPECT_NEAR(X(), 0, 0.05f);
  EXPECT_FLOAT_EQ(lantern_->transform().localPosition().y, 1);
  // Despite its name, this value is the time along the curve: 3 after three seconds at speed 1,
  // while the lantern itself moves 2 units a second.
  EXPECT_NEAR(lantern_->velocity, 3, 0.02f);
  RunSeconds(4);
  // Seven seconds in all is one second past the turn at x = 6, and 6 - 2 = 4.
  EXPECT_NEAR(X(), 4, 0.05f) << "on its way back";
}

TEST_F(Pendulum, AGoodStopCountsPausesForWholeSecondsAndTheLastStopsForGood) {
  // The box covers x from -1 to 1, so at 0 the lantern is well inside it and a stop is good.
  RunTo(0);
  EXPECT_TRUE(lantern_->validateOk());
  EXPECT_FLOAT_EQ(box_->transform().localScale().x, 1.5f) << "the box swells around it";
  lantern_->CallStop();
  EXPECT_TRUE(lantern_->isStop());
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  const float held = X();
  lantern_->CallStop();  // paused: nothing more
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  // 0.9 s is still within the one second pause, and the further 0.2 s takes it past the end, so
  // the pair of checks brackets the delay.
  RunSeconds(0.9f);
  EXPECT_FLOAT_EQ(X(), held);
  RunSeconds(0.2f);
  EXPECT_GT(X(), held) << "it swings on after one second, from where it stopped";
  // The lantern is already a little right of 0, so this runs on to the right end and back before
  // the second stop.
  RunTo(0);
  lantern_->CallStop();
  // Two seconds is twice the pause, so a lantern still standing was stopped for good and is not
  // merely waiting.
  RunSeconds(2);
  EXPECT_TRUE(lantern_->isStop()) << "two good stops were asked for";
  EXPECT_EQ(lantern_->correctActionCount(), 2);
}

TEST_F(Pendulum, ABadStopTurnsItRedAndLocksItUntilAResetZone) {
  // At -3 the lantern is clear of both the box, which begins at -1, and the left reset zone, which
  // ends at -5.5.
  RunTo(-3);
  lantern_->CallStop();
  EXPECT_TRUE(lantern_->IsIncorrect());
  EXPECT_EQ(sprite_->sprite(), red_);
  // A miss still reports that an action took place; only CompleteAction stays at 0. The lantern is
  // not halted either, so it swings on to the box in red.
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
  RunTo(0);
  EXPECT_FLOAT_EQ(box_->transform().localScale().x, 1) << "no swelling while it is red";
  lantern_->CallStop();  // over the box, but locked
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
  EXPECT_FALSE(lantern_->isStop());
  // The right reset zone starts at x = 5.5, so by 5.9 the lantern has entered it and the lock is
  // lifted.
  RunTo(5.9f);
  EXPECT_FALSE(lantern_->IsIncorrect());
  EXPECT_EQ(sprite_->sprite(), yellow_);
  // On the way back the same stop counts again, which shows that the lock is really gone and not
  // just the red sprite.
  RunTo(0);
  lantern_->CallStop();
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
}

// A bar running 0 → 1 → 0 every 2 s, a band [0.5, 0.9] and a tap area in the middle.
class Slider : public Timing {
 protected:
  SliderClick* Make(std::function<void(SliderClick&)> setup = {}) {
    area_ = engine::GameObject::Create("Button");
    area_->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    // The game sits under the mission object because it looks for the mission's controller in its
    // own hierarchy.
    auto* child = engine::GameObject::Create("Bars", &mission_->transform());
    left_ = engine::GameObject::Create("Left")->AddComponent<engine::Slider>();
    right_ = engine::GameObject::Create("Right")->AddComponent<engine::Slider>();
    // The component is filled in before it is attached, because attaching checks its fields at
    // once. The setup callback runs in between, so a test can spoil a value in time.
    auto c = std::make_unique<SliderClick>();
    // This number becomes part of the animator parameter's name, here "isCorrectAction_7".
    c->m_UniqueElementID = 7;
    c->correct_length = {0.5f, 0.9f};
    c->m_Camera = camera_;
    c->left_slider = left_;
    c->right_slider = right_;
    c->targetCollider = area_->GetComponent<engine::BoxCollider2D>();
    c->m_Acceleration = Linear({{0, 0}, {1, 1}, {2, 0}});
    if (setup) setup(*c);
    // The object takes over the component, so the returned pointer is only borrowed.
    auto* s = static_cast<SliderClick*>(child->AttachComponent(std::move(c)));
    engine_.RunFrame();
    return s;
  }
  // Goes through the real input queue, so the world point is first turned into screen coordinates.
  // The default point is the middle of the tap area, which spans -1 to 1 both ways. Two frames
  // handle the press and the release, and the bars run on meanwhile.
  void Press(engine::Vec2 world = {0, 0}) {
    auto& q = engine::InputSystem::Of(engine_)->queue();
    q.Press(0, camera_->WorldToScreenPoint({world, 0}).xy());
    q.Release(0);
    engine_.RunFrames(2);
  }
  engine::GameObject* area_ = nullptr;
  engine::Slider* left_ = nullptr;
  engine::Slider* right_ = nullptr;
};

TEST_F(Slider, TheBarsRunOppositeWaysAndAPressInTheBandCountsOnce) {
  SliderClick* game = Make();
  RunSeconds(0.3f);
  // The right bar always shows one minus the left, for example 0.7 when the left is at 0.3.
  EXPECT_NEAR(left_->value() + right_->value(), 1, 1e-5);
  Press();  // about 0.33: outside the band
  EXPECT_FALSE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 0);
  RunSeconds(0.4f);
  // Makes sure the timing is right before the presses are judged. The bar is at about 0.75 and
  // gains about 0.07 during the four frames of the next two presses, so both fall below 0.9.
  ASSERT_GE(game->pingpongValue(), 0.5f);
  ASSERT_LE(game->pingpongValue(), 0.9f);
  Press({3, 3});  // in the band but off the tap area
  EXPECT_FALSE(animator_->GetBool("isCorrectAction_7"));
  Press();
  EXPECT_TRUE(animator_->GetBool("isCorrectAction_7"));
  EXPECT_EQ(animator_->GetInteger("ActionElement"), 7);
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1);
  const float paused = left_->value();
  // Still paused after 1.5 s but moving after 2.5 s, so the pause ends somewhere between.
  RunSeconds(1.5f);
  EXPECT_FLOAT_EQ(left_->value(), paused) << "the bars wait after a correct press";
  RunSeconds(1);
  EXPECT_NE(left_->value(), paused);
  // The presses come about 0.28 s apart and cover more than one 2 s run. The bar needs 0.4 s to
  // cross the band, so at least one press falls inside it and would count if the area still
  // reacted.
  for (int i = 0; i < 8; ++i) {
    Press();
    RunSeconds(0.25f);
  }
  EXPECT_EQ(animator_->GetInteger("CompleteAction"), 1) << "the tap area is off now";
}

TEST_F(Slider, AMisconfiguredGameSaysWhatIsMissingAndStaysOff) {
  SliderClick* game = Make([](SliderClick& s) {
    // Zero is not a valid ID, and the camera is cleared as well. Both faults are reported, in this
    // order, so the check does not stop at the first one.
    s.m_UniqueElementID = 0;
    s.m_Camera.Reset();
  });
  EXPECT_FALSE(game->gameObject().activeSelf());
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                "У объекта Bars не заполнен параметр UniqueElementID (должен быть больше 0",
                "У объекта Bars не заполнен параметр Camera"}));
  // Outside the mission's hierarchy there is no controller to tell.
  auto alone = std::make_unique<SliderClick>();
  alone->m_UniqueElementID = 3;
  alone->m_Camera = camera_;
  // This object has no mission above it. The error is read straight after attaching, with no frame
  // in between.
  engine::GameObject::Create("Loose")->AttachComponent(std::move(alone));
  EXPECT_EQ(log_.Errors().back(), "У объекта Loose не заполнен параметр MissionAnimatorContoller");
}

}  // namespace
}  // namespace mission_test
