// State behaviours: when they are called, in which order, and Play.
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;

namespace anim_test {
namespace {

// Hidden has two behaviours so that their order shows in the calls. No transition leads to Bounce,
// so tests reach it through Play; there PlayOnEnter stands before the recorder, which shows
// whether a Play request cuts off the behaviours after it.
const char* kWindow = R"({"parameters": [{"name": "Open", "type": "trigger"},
                                          {"name": "Close", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Hidden", "states": [
    {"name": "Hidden", "behaviours": [
       {"type": "RecordingBehaviour", "label": "h1"},
       {"type": "RecordingBehaviour", "label": "h2"}],
     "transitions": [{"to": "Shown", "conditions": [{"parameter": "Open"}]}]},
    {"name": "Shown", "behaviours": [{"type": "RecordingBehaviour", "label": "s"}],
     "transitions": [{"to": "Hidden", "conditions": [{"parameter": "Close"}]}]},
    {"name": "Bounce", "behaviours": [{"type": "PlayOnEnter", "state": "Shown"},
                                      {"type": "RecordingBehaviour", "label": "b"}]}
  ]}]})";

class Behaviours : public AnimTest {};

TEST_F(Behaviours, TheInitialStateIsEnteredOnTheFirstUpdateThenExitComesBeforeEnter) {
  Animator* animator = MakeAnimator(kWindow);
  // Setting a controller enters no state: until the first update there are no calls and the
  // state's name is empty.
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(animator->CurrentStateName(), "");
  animator->Advance(0.1f);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"enter h1 Hidden", "enter h2 Hidden"}));
  Calls().clear();
  // Staying in a state calls nothing; the recorder hears of entering and leaving.
  animator->Advance(0.1f);
  EXPECT_TRUE(Calls().empty());
  animator->SetTrigger("Open");
  animator->Advance(0.1f);
  // All exits of the old state come before the first enter of the new one, each group in authored
  // order. The recorder would append "(animator in ...)" if the animator named another state
  // during a call, so these plain texts also show that the name changes between the two groups.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"exit h1 Hidden", "exit h2 Hidden", "enter s Shown"}));
  Calls().clear();
  animator->SetTrigger("Close");
  animator->Advance(0.1f);
  // Entering a state again calls its behaviours again.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"exit s Shown", "enter h1 Hidden", "enter h2 Hidden"}));
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(Behaviours, EachAnimatorHasItsOwnInstancesWithTheAuthoredSettings) {
  // Both animators share this one parsed controller, so the labels recorded for each come from the
  // same authored settings.
  auto controller = Controller(kWindow);
  std::vector<Animator*> animators;
  for (const char* name : {"One", "Two"}) {
    auto* a = GameObject::Create(name)->AddComponent<Animator>();
    a->SetController(controller);
    // An update of zero length is enough to enter the default state.
    a->Advance(0);
    animators.push_back(a);
  }
  EXPECT_EQ(Calls(), (std::vector<std::string>{"enter h1 Hidden", "enter h2 Hidden",
                                               "enter h1 Hidden", "enter h2 Hidden"}));
  // Playing the current state again leaves and enters it: two exits and two enters for the first
  // animator join the four enters, making 8.
  animators[0]->Play("Hidden");
  EXPECT_EQ(Calls().size(), 8u);
}

TEST_F(Behaviours, PlaySwitchesAtOnceAndRestartsTheState) {
  Animator* animator = MakeAnimator(kWindow);
  animator->Play("Shown");  // before the first update: the default state is never entered
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"enter s Shown"}));
  animator->Advance(0.5f);
  // The state is already current, yet it starts over: its time goes from 0.5 s back to 0, and exit
  // and enter are both called.
  animator->Play("Shown");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"enter s Shown", "exit s Shown", "enter s Shown"}));
}

TEST_F(Behaviours, PlayFromABehaviourWaitsForTheCallbacksToEnd) {
  Animator* animator = MakeAnimator(kWindow);
  // Entering Bounce runs PlayOnEnter, which asks for Shown. The request waits while "b" records
  // its enter, then Bounce is left and Shown entered, all before this call returns.
  animator->Play("Bounce");
  // The recording behaviour after PlayOnEnter still gets Bounce's enter before the switch.
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"enter b Bounce", "exit b Bounce", "enter s Shown"}));
  EXPECT_EQ(animator->CurrentStateName(), "Shown");
}

TEST_F(Behaviours, StatesThatPlayEachOtherOnEntryAreStopped) {
  Animator* animator = MakeAnimator(R"({"layers": [{"states": [
      {"name": "Ping", "behaviours": [{"type": "PlayOnEnter", "state": "Pong"}]},
      {"name": "Pong", "behaviours": [{"type": "PlayOnEnter", "state": "Ping"}]}]}]})");
  // Without a named default the first state, Ping, is entered; it asks for Pong, which asks for
  // Ping again. Followed without a limit, this single update would never return. The test fixes
  // the one error but not the state the animator ends in.
  animator->Advance(0);
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{
                "Animator of 'Hero': states keep playing each other on entry; stopped"});
}

TEST_F(Behaviours, UnknownStatesAndLayersAreReportedAndChangeNothing) {
  Animator* animator = MakeAnimator(kWindow);
  // Enters Hidden first, so that there is a current state which the failing calls must leave
  // alone.
  animator->Advance(0);
  // Without a layer the search covers all layers, with an index just that one, so the two messages
  // differ. All three mistakes are warnings, not errors.
  animator->Play("Gone");
  animator->Play("Gone", 0);
  animator->SetLayerWeight("Gone", 0);
  EXPECT_EQ(animator->CurrentStateName(), "Hidden");
  EXPECT_EQ(log_.Warnings(),
            (std::vector<std::string>{
                "Animator of 'Hero': no state 'Gone' in any layer of test.controller.json",
                "Animator of 'Hero': no state 'Gone' in layer 'Base' of test.controller.json",
                "Animator of 'Hero': no layer 'Gone'"}));
}

TEST_F(Behaviours, AThrowingBehaviourIsReportedAndTheOthersStillRun) {
  Animator* animator = MakeAnimator(R"({"layers": [{"name": "Base", "states": [{"name": "A",
      "behaviours": [{"type": "ThrowingBehaviour"},
                     {"type": "RecordingBehaviour", "label": "after"}]}]}]})");
  // The exception stops at the behaviour that threw it: the update goes on to "after", and the
  // error names the behaviour's type, the callback and the object.
  animator->Advance(0);
  EXPECT_EQ(Calls(), std::vector<std::string>{"enter after A"});
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{
                               "Animator.ThrowingBehaviour.OnStateEnter on Hero failed: boom"});
}

TEST_F(Behaviours, ANewControllerStartsOverWithoutExitCalls) {
  Animator* animator = MakeAnimator(kWindow);
  animator->Advance(0);
  // The trigger is set but no update has used it yet. The new controller has a parameter of the
  // same name, which must start unset instead of inheriting this value.
  animator->SetTrigger("Open");
  animator->SetController(Controller(kWindow));
  EXPECT_FALSE(animator->GetBool("Open"));
  EXPECT_EQ(animator->CurrentStateName(), "");
  animator->Advance(0);
  EXPECT_EQ(animator->CurrentStateName(), "Hidden");
  EXPECT_EQ(Calls().size(), 4u);  // two enters per controller, no exit
  // Null is a valid controller and means none: Advance then does nothing and stays silent, while
  // Play warns because it was asked for a state it cannot look up.
  animator->SetController(nullptr);
  EXPECT_FALSE(animator->HasController());
  animator->Advance(0.1f);
  animator->Play("Hidden");
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{"Animator of 'Hero' has no controller to play 'Hidden'"});
}

}  // namespace
}  // namespace anim_test
