// The diver (start-up checks, following a held finger with eased speed, facing and tilt, the
// crab's push) and the camera that follows it.
#include <gtest/gtest.h>

#include "game/minigames/diving/CameraFollowCharacter.h"
#include "game/minigames/diving/FreePlayCharacterController.h"
#include "tests/game/minigames/diving/DivingSupport.h"

namespace diving_test {
namespace {

class Diver : public DivingTest {
 protected:
  FreePlayCharacterController* MakeDiver(
      engine::Vec3 at = {}, const std::function<void(FreePlayCharacterController&)>& change = {}) {
    auto* o = Make("Diver", at);
    o->SetTag("Player");
    Figure(o);
    return Attach<FreePlayCharacterController>(o, [&](FreePlayCharacterController& d) {
      d.m_Camera = camera_;
      d.speed = 4;
      d.angleZ = 20;
      d.animations = {"slow", "fast"};
      if (change) change(d);
    });
  }
  engine::Vec3 At(FreePlayCharacterController* d) { return d->transform().position(); }
};

TEST_F(Diver, StartUpChecksNameWhatIsMissing) {
  struct Case {
    std::function<void(FreePlayCharacterController&)> change;
    bool withSkeleton;
    std::string error;
  } cases[] = {
      {[](auto& d) { d.m_Camera = {}; }, true, "[FreePlayCharacterController] камера не указана"},
      {[](auto& d) { d.speed = 0; }, true,
       "[FreePlayCharacterController] скорость не может быть меньше либо равна нулю"},
      {[](auto& d) { d.animations.clear(); }, true,
       "[FreePlayCharacterController] анимации не указаны"},
      {{}, false, "[FreePlayCharacterController] no SkeletonAnimation on Diver"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    log_.sink().Clear();
    auto* o = Make("Diver", {3, 0, 0});
    if (c.withSkeleton) Figure(o);
    Attach<FreePlayCharacterController>(o, [&](FreePlayCharacterController& d) {
      d.m_Camera = camera_;
      d.animations = {"slow", "fast"};
      if (c.change) c.change(d);
    });
    engine_.RunFrames(30);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find(c.error), std::string::npos) << log_.Errors()[0];
    EXPECT_FLOAT_EQ(o->transform().position().x, 3) << "a diver that failed its checks stays";
    o->SetActive(false);
  }
}

TEST_F(Diver, WithoutFreePlayItDriftsToTheMiddleOfTheView) {
  auto* diver = MakeDiver({4, 2, 0});
  RunSeconds(4);
  EXPECT_NEAR(At(diver).x, 0, 0.05f);
  EXPECT_NEAR(At(diver).y, 0, 0.05f);
  EXPECT_EQ(At(diver).z, 0);
}

TEST_F(Diver, FollowsAHeldFingerEasingInAndOutAtTwiceTheRate) {
  auto* diver = MakeDiver();
  engine_.RunFrames(1);  // the mission starts itself here, with free play off
  mission_->characterFreePlayAccess = true;
  // Within a unit of the diver a finger moves nothing.
  input_.queue().Press(0, Screen(0.8f, 0));
  RunSeconds(1);
  EXPECT_EQ(At(diver).x, 0);
  EXPECT_EQ(diver->easeValue(), 0);
  // Far away: it eases in by the frame time, moving faster as it goes.
  input_.queue().MoveTo(0, Screen(6, 0));
  RunSeconds(0.4f);
  EXPECT_NEAR(diver->easeValue(), 0.4f, 0.02f);
  EXPECT_GT(At(diver).x, 0);
  auto* skeleton = diver->GetComponent<engine::SkeletonAnimation>();
  EXPECT_EQ(skeleton->currentAnimationName(), "slow");
  RunSeconds(0.3f);
  EXPECT_EQ(skeleton->currentAnimationName(), "fast");
  // Facing right and tilted forward by the speed factor.
  EXPECT_FLOAT_EQ(skeleton->scaleX(), -1);
  EXPECT_NEAR(diver->transform().rotation(), -20 * diver->speedFactor(), 0.01f);
  // Lifted: it glides on to the last target, then eases out at twice the rate it eased in.
  input_.queue().Release(0);
  for (int frame = 0;
       frame < 300 && engine::Vec2::Distance({At(diver).x, At(diver).y}, {6, 0}) > 0.1f; ++frame)
    engine_.RunFrames(1);
  EXPECT_NEAR(At(diver).x, 6, 0.11f);
  EXPECT_NEAR(At(diver).y, 0, 0.01f);
  const float easeAtArrival = diver->easeValue();
  EXPECT_GT(easeAtArrival, 0.6f);
  engine_.RunFrames(15);
  EXPECT_NEAR(diver->easeValue(), easeAtArrival - 0.5f, 0.04f);
}

TEST_F(Diver, TouchesOutsideTheUsableBandAreHeldToIt) {
  auto* diver = MakeDiver({0, 0, 0}, [](FreePlayCharacterController& d) {
    d.boundsTouchHeight = {0.2f, 0.8f};  // the bottom fifth of the screen is out of reach
  });
  engine_.RunFrames(1);
  mission_->characterFreePlayAccess = true;
  input_.queue().Press(0, {640, 10});
  engine_.RunFrames(2);
  EXPECT_NEAR(diver->target().y, (720 * 0.2f - 360) / 72, 0.01f);
}

TEST_F(Diver, ACrabPushesItBackForAMoment) {
  auto* diver = MakeDiver();
  engine_.RunFrames(1);  // the mission starts itself here, with free play off
  mission_->characterFreePlayAccess = true;
  input_.queue().Press(0, Screen(8, 0));
  RunSeconds(1);
  const float before = At(diver).x;
  auto* crab = Make("Crab", {before + 0.5f, 0, 0});
  crab->SetTag("divingCrab");
  auto* pinch = Area(crab);
  diver->OnTriggerEnter2D(*pinch);
  EXPECT_TRUE(diver->isPushedBack());
  RunSeconds(0.1f);
  input_.queue().Release(0);  // the finger lifts while the diver is pushed
  RunSeconds(0.15f);
  EXPECT_LT(At(diver).x, before) << "backwards, away from its target";
  RunSeconds(0.3f);
  EXPECT_FALSE(diver->isPushedBack());
  const float after = At(diver).x;
  RunSeconds(0.5f);
  EXPECT_NEAR(At(diver).x, after, 0.05f) << "it stays where the push left it";
}

class FollowingCamera : public Diver {};

TEST_F(FollowingCamera, FollowsTheChosenCharactersDiverSidewaysWithinItsBounds) {
  auto* papa = MakeDiver({-3, 0, 0});
  auto* mama = MakeDiver({5, 1, 0});
  // The divers stay where they are put: only the camera moves here.
  papa->SetEnabled(false);
  mama->SetEnabled(false);
  auto* rise = Make("RiseCamera")->AddComponent<engine::Camera>();
  auto* follow = Attach<CameraFollowCharacter>(&camera_->gameObject(), [&](auto& c) {
    c.followingCharacters = {papa, mama};
    c.boundX = {-2, 2};
    c.boundY = {-1, 1};
    c.speed = 2;
    c.Camera_Rise = rise;
  });
  camera_->transform().SetPosition({0, 3, -10});
  engine_.RunFrames(1);
  EXPECT_EQ(follow->followed(), papa);
  // The mission's choice arrives after the scene started: the camera turns to that diver.
  mission_->tChar = 1;
  mission_->Mission_Start();
  engine_.RunFrames(1);
  EXPECT_EQ(follow->followed(), mama);
  EXPECT_EQ(mama->m_Camera.Get(), camera_);
  mama->transform().SetPosition({9, 4, 0});
  RunSeconds(5);
  EXPECT_FLOAT_EQ(camera_->transform().position().x, 2) << "held at its right bound";
  EXPECT_FLOAT_EQ(camera_->transform().position().y, 1) << "y never follows, only its bounds";
  EXPECT_FLOAT_EQ(camera_->transform().position().z, -10);
  follow->SetEnabled(false);
  EXPECT_EQ(mama->m_Camera.Get(), rise);
}

}  // namespace
}  // namespace diving_test
