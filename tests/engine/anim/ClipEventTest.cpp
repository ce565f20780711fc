// Clip events: once per pass of their time, whatever the frame length.
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;

namespace anim_test {
namespace {

// The clip and the extra states are pasted in as raw JSON; the extra states follow "Play" in the
// same layer and must begin with a comma.
std::string OneState(const std::string& clip, const std::string& extraStates = "") {
  return R"({"layers": [{"name": "Base", "states": [{"name": "Play", "clip": )" + clip + "}" +
         extraStates + "]}]}";
}

// The events at 1 and at 0 fall on the same moment when the clip loops; Count, which ends a pass,
// must then come before Mark, which starts the next.
const char* kLoop = R"({"length": 1, "loop": true, "events": [
    {"time": 0, "function": "Mark"},
    {"time": 0.5, "function": "Say", "text": "half"},
    {"time": 1, "function": "Count", "int": 7}]})";

class ClipEvents : public AnimTest {
 protected:
  // Events call operations of the components on the animator's own object, so the Puppet has to be
  // there before the first Advance.
  Animator* Make(const std::string& controller) {
    Animator* animator = MakeAnimator(controller);
    animator->gameObject().AddComponent<Puppet>();
    return animator;
  }
};

TEST_F(ClipEvents, FireOncePerPassInSmallSteps) {
  Animator* animator = Make(OneState(kLoop));
  // The step that ends at 2 fires both the end event of the second pass and the start event of the
  // third, hence seven calls and not six.
  for (int i = 0; i < 8; ++i) animator->Advance(0.25f);  // two passes, ending exactly at 2
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Mark", "Say half", "Count 7", "Mark", "Say half",
                                               "Count 7", "Mark"}));
  Calls().clear();
  // From 2 to 2.25 nothing is left to fire: the Mark at 2 already went out with the step that
  // reached it.
  animator->Advance(0.25f);
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ClipEvents, ALongFrameFiresEveryPassedEventInOrder) {
  Animator* animator = Make(OneState(kLoop));
  animator->Advance(0.25f);
  Calls().clear();
  animator->Advance(2.0f);  // from 0.25 to 2.25: over two loop boundaries
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Say half", "Count 7", "Mark", "Say half", "Count 7",
                                               "Mark"}));
}

TEST_F(ClipEvents, AClipThatDoesNotLoopFiresItsEventsOnce) {
  Animator* animator = Make(OneState(R"({"length": 1, "events": [
      {"time": 0.5, "function": "Level", "float": 0.5}, {"time": 1, "function": "Mark"}]})"));
  animator->Advance(0.75f);
  // The step from 0.75 to 5.75 crosses the end at 1 and fires Mark; the next one finds nothing
  // more.
  animator->Advance(5.0f);
  animator->Advance(5.0f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Level 0.500000", "Mark"}));
  // The time goes on counting past the end, 0.75 + 5 + 5 = 10.75, although the clip no longer
  // moves.
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 10.75f);
}

TEST_F(ClipEvents, EnteringAStateAgainFiresItsStartEventsAgain) {
  Animator* animator = Make(OneState(kLoop));
  animator->Advance(0.1f);
  // Sets the state's time back to 0, so the next update fires the start event again. Neither step
  // of 0.1 s gets as far as the event at 0.5.
  animator->Play("Play");
  animator->Advance(0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Mark", "Mark"}));
}

TEST_F(ClipEvents, ASpeedOfTwoPlaysTwiceAsFar) {
  Animator* animator = Make(R"({"layers": [{"states": [{"name": "Play", "speed": 2, "clip": )" +
                            std::string(kLoop) + "}]}]}");
  // The two speeds multiply: 2 x 0.5 = 1, so the update covers 0.5 s of the clip. The event lying
  // exactly at the end of the step is included.
  animator->SetSpeed(0.5f);
  animator->Advance(0.5f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Mark", "Say half"}));
}

TEST_F(ClipEvents, AnOperationNoComponentHasIsReportedOnceWithTheClipPlace) {
  Animator* animator = Make(OneState(R"({"length": 1, "loop": true, "events": [
      {"time": 0.5, "function": "Dance"}]})"));
  // Twelve quarter steps make three passes over the event, but one error.
  for (int i = 0; i < 12; ++i) animator->Advance(0.25f);
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"test.controller.json at /layers/0/states/0/clip/events/0: no "
                                     "component on Hero has an operation 'Dance'"});
}

TEST_F(ClipEvents, AnEventThatSwitchesStatesEndsTheOldStatesEvents) {
  // The animator's own Play operation, called by a clip event.
  Animator* animator = Make(OneState(R"({"length": 1, "events": [
      {"time": 0.25, "function": "Play", "text": "Other"}, {"time": 0.5, "function": "Mark"}]})",
                                     R"(, {"name": "Other", "clip": {"events": [
      {"time": 0, "function": "Say", "text": "other"}]}})"));
  // The step covers the whole clip. At 0.25 the event asks for Other, and from then on the old
  // state's events are dropped, so the Mark at 0.5 does not fire. Other's own start event comes
  // with the next update.
  animator->Advance(1.0f);
  EXPECT_EQ(animator->CurrentStateName(), "Other");
  EXPECT_TRUE(Calls().empty());  // the switch waits for the end of the update
  animator->Advance(0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Say other"}));
}

TEST_F(ClipEvents, ALayerAtWeightZeroFiresNothing) {
  Animator* animator = Make(OneState(kLoop));
  animator->SetLayerWeight("Base", 0);
  animator->Advance(0.75f);
  EXPECT_TRUE(Calls().empty());
  animator->SetLayerWeight(0, 1);
  // The clip's time ran on at weight 0: this step goes from 0.75 to 1.25 and crosses the loop. The
  // event at 0.5 passed unheard and is not made up for.
  animator->Advance(0.5f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Count 7", "Mark"}));
}

}  // namespace
}  // namespace anim_test
