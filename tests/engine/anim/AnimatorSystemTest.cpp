// Animators in the frame loop: which time they play by, and which of them play at all.
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;

namespace anim_test {
namespace {

// One turn per second: at 60 frames per second each frame adds 6 degrees, so 15 frames give 90.
const char* kSpin = R"({"layers": [{"states": [{"name": "Spin", "clip": {"length": 1,
    "loop": true, "curves": [{"property": "rotation", "curve": [[0, 0], [1, 360]]}]}}]}]})";

class AnimatorFrames : public AnimTest {};

TEST_F(AnimatorFrames, EnabledAnimatorsPlayByGameTimeEachFrame) {
  Animator* animator = MakeAnimator(kSpin);
  engine_.RunFrames(15);
  EXPECT_NEAR(animator->transform().localRotation(), 90, 1e-3f);
  engine_.time().SetTimeScale(0.5f);
  // At half speed these 15 frames are worth 0.125 s, or 45 degrees on top of the 90. The paused
  // frames below add nothing.
  engine_.RunFrames(15);
  EXPECT_NEAR(animator->transform().localRotation(), 135, 1e-3f);
  engine_.SetApplicationPaused(true);
  engine_.RunFrames(15);
  EXPECT_NEAR(animator->transform().localRotation(), 135, 1e-3f);
}

TEST_F(AnimatorFrames, UnscaledAnimatorsPlayOnWhileTheGameIsPaused) {
  Animator* animator = MakeAnimator(kSpin);
  // Both the pause and a time scale of 0 are set below, and neither may slow this animator: 15
  // frames still give 90 degrees.
  animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  engine_.SetApplicationPaused(true);
  engine_.time().SetTimeScale(0);
  engine_.RunFrames(15);
  EXPECT_NEAR(animator->transform().localRotation(), 90, 1e-3f);
}

TEST_F(AnimatorFrames, DisabledAnimatorsAndInactiveObjectsKeepTheirState) {
  Animator* animator = MakeAnimator(kSpin);
  engine_.RunFrames(15);
  animator->SetEnabled(false);
  engine_.RunFrames(15);
  EXPECT_NEAR(animator->transform().localRotation(), 90, 1e-3f);
  animator->SetEnabled(true);
  animator->gameObject().SetActive(false);
  engine_.RunFrames(15);
  animator->gameObject().SetActive(true);
  // Of the 60 frames in this test just the first and last 15 count, 30 x 6 = 180 degrees. The
  // animator goes on from 90 after each stop; a restart would end at 90 again.
  engine_.RunFrames(15);
  EXPECT_NEAR(animator->transform().localRotation(), 180, 1e-3f);
  // Still one: switching the animator and its object off and on neither drops it from the system
  // nor adds it twice.
  EXPECT_EQ(AnimatorSystem::Of(engine_).animatorCount(), 1u);
  GameObject::Destroy(&animator->gameObject());
  engine_.RunFrame();
  EXPECT_EQ(AnimatorSystem::Of(engine_).animatorCount(), 0u);
}

TEST_F(AnimatorFrames, AnimatorsPlayAfterPerFrameCallbacks) {
  // A trigger set in a per-frame callback fires its transition in the same frame.
  struct Opener : Component {
    Animator* target = nullptr;
    void OnUpdate() override {
      if (engine().time().frameCount() == 3) target->SetTrigger("Open");
    }
  };
  Animator* animator = MakeAnimator(R"({"parameters": [{"name": "Open", "type": "trigger"}],
    "layers": [{"states": [{"name": "Hidden", "transitions": [{"to": "Shown",
      "conditions": [{"parameter": "Open"}]}]}, {"name": "Shown"}]}]})");
  // Opener is added after the animator, so the order tested here does not come from the order of
  // the components on the object.
  animator->gameObject().AddComponent<Opener>()->target = animator;
  engine_.RunFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Hidden");
  // This is frame 3, in which OnUpdate sets the trigger. If animators played before the callbacks,
  // the state would still be Hidden when the frame ends.
  engine_.RunFrame();
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
}

}  // namespace
}  // namespace anim_test
