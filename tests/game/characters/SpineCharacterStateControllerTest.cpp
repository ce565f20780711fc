// Character animation-state controllers: the name lookup, the first-state and already-running
// refusals, one-shots over the base state, and mirroring.
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/SpineCharacterAdditionalStateController.h"
#include "game/characters/SpineCharacterFlippedStateController.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace {

// Each pair holds the name used in requests and the animation it plays: asking for "Stand" plays
// "idle". "Happy" and "happy" differ in case alone, which the lookup test relies on.
std::vector<SpineStates> PapaStates() {
  return {{"Stand", "idle"}, {"Walk", "walk"}, {"Happy", "happy"}, {"Wave", "wave"}};
}

// figure_ points to the skeleton of the character made last, and Playing reads from it.
class CharacterControllers : public mission_test::MissionTest {
 protected:
  // The order matters: the skeleton gets its data before the controller is added, and the states
  // are filled in before the frame that starts the controller. The template argument picks the
  // controller class under test.
  template <class C = SpineCharacterNormalStateController>
  C* MakeCharacter(const std::string& name = "Papa") {
    auto* object = engine::GameObject::Create(name);
    figure_ = object->AddComponent<engine::SkeletonAnimation>();
    figure_->SetSkeletonData(
        engine_.assets().Load<engine::skeleton::SkeletonData>("skeletons/papa.json"));
    auto* c = object->AddComponent<C>();
    c->NormalStates = PapaStates();
    engine_.RunFrame();  // start: initialization
    return c;
  }
  std::string Playing() const { return figure_->currentAnimationName(); }
  // Counts 60 frames to a second and rounds to the nearest: 0.6 gives 36.5, cut to 36 frames.
  void RunSeconds(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::SkeletonAnimation* figure_ = nullptr;
};

// The two failures have different exception types: an empty name is an invalid argument, an
// unknown one a runtime error that names both the state and the object.
TEST_F(CharacterControllers, LookupFailsForEmptyAndUnknownNames) {
  auto* papa = MakeCharacter();
  EXPECT_EQ(papa->GetExistState("Happy"), "happy");
  try {
    papa->GetExistState("");
    ADD_FAILURE() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Поле stateName не может быть пустым.");
  }
  try {
    papa->GetExistState("happy");  // names are case-sensitive
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Не найдено запрашиваемое состояние анимации [happy] в списке анимаций "
                 "\"states\" у объекта [Papa]");
  }
}

// A one-shot needs a looping state to return to, so it is refused as the first request and the
// current state stays unset. A repeated loop request is refused as well, with its own warning.
TEST_F(CharacterControllers, TheFirstStateMustLoopAndARunningLoopIsNotRestarted) {
  auto* papa = MakeCharacter();
  papa->SpineSetAnimation("Happy", false);
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{
                                 "Первое запрашиваемое состояние анимации [Happy] у объекта [Papa] "
                                 "не зациклено! Вызов отклонен."});
  EXPECT_FALSE(papa->CurrentPlayAnimationState().State());

  papa->SpineSetAnimation("Stand", true);
  EXPECT_EQ(Playing(), "idle");
  EXPECT_EQ(papa->CurrentPlayAnimationState().InspectorStateName(), "Stand");
  EXPECT_TRUE(papa->CurrentPlayAnimationState().IsLoop());
  // Drops the first warning, so that the list below holds just the one from the repeated request.
  log_.sink().Clear();
  // Moves the track time away from zero; a restart would set it back and the final comparison
  // would fail.
  RunSeconds(0.5f);
  float before = figure_->state()->GetCurrent(0)->trackTime();
  papa->SpineSetAnimation("Stand", true);
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{
                                 "Запрашиваемое состояние анимации [Stand] уже запущено! Проверь "
                                 "вызовы состояний в Аниматоре."});
  EXPECT_FLOAT_EQ(figure_->state()->GetCurrent(0)->trackTime(), before);
}

TEST_F(CharacterControllers, AOneShotBlocksOthersForItsLengthThenTheBaseResumes) {
  auto* papa = MakeCharacter();
  papa->SpineSetAnimation("Stand", true);
  papa->PlayAnimationOnce("Happy");  // 1.2 seconds
  EXPECT_EQ(Playing(), "happy");
  EXPECT_TRUE(papa->isNoLoopStateStop());
  RunSeconds(0.6f);
  // Passing false for the loop makes this a one-shot too. It is dropped silently, as the empty
  // warning list at the end shows.
  papa->SpineSetAnimation("Wave", false);
  EXPECT_EQ(Playing(), "happy") << "a one-shot during a one-shot is dropped";
  RunSeconds(0.7f);
  EXPECT_FALSE(papa->isNoLoopStateStop());
  EXPECT_EQ(Playing(), "idle");
  EXPECT_EQ(*papa->CurrentPlayAnimationState().State(), "idle");
  EXPECT_TRUE(log_.Warnings().empty());
}

// Only one-shots are held back by a running one-shot; a looping request replaces it and becomes
// the new base state.
TEST_F(CharacterControllers, ALoopDuringAOneShotTakesOverAtOnce) {
  auto* papa = MakeCharacter();
  papa->SpineSetAnimation("Stand", true);
  papa->PlayAnimationOnce("Happy");
  engine_.RunFrames(10);
  papa->SpineSetAnimation("Walk", true);
  EXPECT_EQ(Playing(), "walk");
  EXPECT_EQ(*papa->CurrentPlayAnimationState().State(), "walk");
  // Two seconds reach well past the 1.2 of the one-shot, when a leftover return to "idle" would
  // have shown itself.
  RunSeconds(2);
  EXPECT_EQ(Playing(), "walk") << "the queued return to the old base state is gone";
}

// The requests made while inactive are lost, not stored up: after reactivation the state,
// mirroring, layer and order are those from before.
TEST_F(CharacterControllers, InactiveCharactersIgnoreEveryRequest) {
  auto* papa = MakeCharacter();
  papa->SpineSetAnimation("Stand", true);
  papa->gameObject().SetActive(false);
  papa->SpineSetAnimation("Walk", true);
  papa->SpineFlipX(true);
  papa->SpineLayer("Overlay", 4);
  papa->gameObject().SetActive(true);
  EXPECT_EQ(*papa->CurrentPlayAnimationState().State(), "idle");
  EXPECT_FALSE(papa->IsFlip());
  EXPECT_EQ(figure_->sortingLayerName(), "BackLayer");
  EXPECT_EQ(figure_->sortingOrder(), 0);
}

// No frame runs between switching off and on, so the block must be lifted by the deactivation or
// activation itself. Otherwise "Wave" would be dropped like a one-shot during a one-shot.
TEST_F(CharacterControllers, DeactivationDuringAOneShotDoesNotBlockForever) {
  auto* papa = MakeCharacter();
  papa->SpineSetAnimation("Stand", true);
  papa->PlayAnimationOnce("Happy");
  papa->gameObject().SetActive(false);
  papa->gameObject().SetActive(true);
  papa->PlayAnimationOnce("Wave");
  EXPECT_EQ(Playing(), "wave");
}

TEST_F(CharacterControllers, NormalMirroringNegatesTheScaleOnce) {
  auto* papa = MakeCharacter();
  papa->SpineSetAnimation("Stand", true);
  papa->SpineFlipX(true);
  EXPECT_FLOAT_EQ(figure_->scaleX(), -1);
  // The value -2 serves as a marker: negating again would give 2, and setting the mirrored scale
  // again would give -1.
  figure_->SetScaleX(-2);  // a second identical request changes nothing
  papa->SpineFlipX(true);
  EXPECT_FLOAT_EQ(figure_->scaleX(), -2);
  papa->SpineFlipX(false);
  // The result is 1, not 2, so turning back does not simply negate the scale found at that moment.
  EXPECT_FLOAT_EQ(figure_->scaleX(), 1);
  papa->SpineLayer("Overlay", 3);
  EXPECT_EQ(figure_->sortingLayerName(), "Overlay");
  EXPECT_EQ(figure_->sortingOrder(), 3);
}

// This controller mirrors by choosing another animation and leaves the scale alone. A state
// without a mirrored entry uses the normal one, with no warning.
TEST_F(CharacterControllers, FlippedControllerPlaysMirroredVariantsAndFallsBack) {
  auto* papa = MakeCharacter<SpineCharacterFlippedStateController>();
  // Filled in after the controller has started, so the list must be read when a state is
  // requested.
  papa->FlippedStates = {{"Walk", "run"}};
  papa->SpineSetAnimation("Walk", true);
  EXPECT_EQ(Playing(), "walk");
  // Turning requests the running state again from the other list, which changes "walk" to "run"
  // with no new call for "Walk".
  papa->SpineFlipX(true);
  EXPECT_EQ(Playing(), "run");
  EXPECT_FLOAT_EQ(figure_->scaleX(), 1) << "the skeleton is never mirrored";
  papa->SpineSetAnimation("Stand", true);  // no mirrored variant: the normal one
  EXPECT_EQ(Playing(), "idle");
  // "Stand" maps to "idle" on both sides, so turning back asks for the animation already playing
  // and meets the usual refusal.
  papa->SpineFlipX(false);
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{
                                 "Запрашиваемое состояние анимации [Stand] уже запущено! Проверь "
                                 "вызовы состояний в Аниматоре."});
}

// A one-shot request leaves the base animation running and sets no block, so the loop request that
// follows is accepted.
TEST_F(CharacterControllers, AdditionalControllerPlaysNoOneShots) {
  auto* papa = MakeCharacter<SpineCharacterAdditionalStateController>();
  papa->SpineSetAnimation("Stand", true);
  papa->PlayAnimationOnce("Happy");
  EXPECT_EQ(Playing(), "idle");
  EXPECT_FALSE(papa->isNoLoopStateStop());
  papa->SpineSetAnimation("Walk", true);
  EXPECT_EQ(Playing(), "walk");
}

}  // namespace
