// The state behaviour that flashes a renderer below the state machine's object and fades it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/mission/behaviours/RendererBehaviours.h"
#include "tests/support/EngineFixture.h"

namespace {

class RendererFlashTest : public testing_support::EngineTest {
 protected:
  // RuntimeUpdate is static and outlives a test, so it is reset before Initialize and again in the
  // destructor. The last test counts its run systems and needs to start from none.
  RendererFlashTest() {
    GameFoundation::RuntimeUpdate::ResetForTests();
    GameFoundation::RuntimeUpdate::Initialize();
    auto* mission = engine::GameObject::Create("Mission");
    animator_ = mission->AddComponent<engine::Animator>();
    // The box is a child of the mission object, and its name is what the behaviour's path is
    // matched against.
    auto* box = engine::GameObject::Create("LaunchBox", &mission->transform());
    box_ = box->AddComponent<engine::SpriteRenderer>();
  }
  ~RendererFlashTest() override { GameFoundation::RuntimeUpdate::ResetForTests(); }

  // Calls the state callback directly, so no controller or transition is needed. The state name is
  // filled in because the warning for a missing renderer has to mention it.
  void Enter(AnimatorRendererFlash& behaviour) {
    engine::AnimatorStateInfo state;
    state.name = "Launch";
    behaviour.OnStateEnter(*animator_, state, 0);
  }
  engine::Animator* animator_ = nullptr;
  engine::SpriteRenderer* box_ = nullptr;
};

TEST_F(RendererFlashTest, FlashesThenFadesAwayWhenAsked) {
  struct Case {
    bool fadeAway;
    float fadeAfterTwoSeconds;
  };
  for (Case c : {Case{false, 1.0f}, Case{true, 0.0f}}) {
    // Both cases use the same box, so the second needs a new material to avoid starting from the
    // first one's emission and fade.
    box_->material() = engine::Material();
    AnimatorRendererFlash flash;
    flash.path = "LaunchBox";
    flash.fadeAway = c.fadeAway;
    Enter(flash);
    EXPECT_EQ(box_->material().emission(), engine::Color::White());
    engine_.RunFrames(30);
    EXPECT_EQ(box_->material().fade(), 1.0f) << "the fade waits for the flash";
    // With the 30 frames above this makes 120, the two seconds of the case's field.
    engine_.RunFrames(90);
    EXPECT_EQ(box_->material().emission(), engine::Color::Clear());
    EXPECT_EQ(box_->material().fade(), c.fadeAfterTwoSeconds);
  }
}

TEST_F(RendererFlashTest, AMissingRendererIsReportedWithTheState) {
  AnimatorRendererFlash flash;
  flash.path = "NoSuchBox";
  Enter(flash);
  ASSERT_EQ(log_.Warnings().size(), 1u);
  EXPECT_NE(log_.Warnings()[0].find("Launch"), std::string::npos);
  EXPECT_NE(log_.Warnings()[0].find("NoSuchBox"), std::string::npos);
  EXPECT_EQ(GameFoundation::RuntimeUpdate::activeRunSystemCount(), 0);
}

}  // namespace
