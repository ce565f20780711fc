// Which transition fires, when, and what it uses up.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;

namespace anim_test {
namespace {

// Three states A (default), B and C over one parameter of each kind; clip-less states last 1 s.
std::string Machine(const std::string& fromA, const std::string& fromB = "",
                    const std::string& anyState = "") {
  // The arguments are pasted between the brackets of JSON lists, so each one is a run of
  // transition objects separated by commas, and an empty string gives an empty list. C has no way
  // out of its own; only an any-state transition can leave it.
  return R"({"parameters": [
      {"name": "flag", "type": "bool"}, {"name": "go", "type": "trigger"},
      {"name": "count", "type": "int"}, {"name": "level", "type": "float"}],
    "layers": [{"name": "Base", "states": [
      {"name": "A", "transitions": [)" +
         fromA + R"(]},
      {"name": "B", "transitions": [)" +
         fromB + R"(]},
      {"name": "C"}],
      "anyState": [)" +
         anyState + "]}]}";
}

struct ConditionCase {
  // The inside of the conditions list, so it may hold several objects separated by commas.
  const char* condition;
  std::function<void(Animator&)> write;
  const char* expectedState;
};

// AnimTest is already a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class TransitionConditions : public AnimTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(TransitionConditions, FireExactlyWhenTheyHold) {
  const ConditionCase& c = GetParam();
  Animator* animator =
      MakeAnimator(Machine(std::string(R"({"to": "B", "conditions": [)") + c.condition + "]}"));
  // A condition that failed to load could leave the animator in A and let the cases that expect A
  // pass for the wrong reason.
  ASSERT_TRUE(log_.Errors().empty()) << log_.Errors()[0];
  animator->Advance(0);  // enters A
  c.write(*animator);
  // One update is enough, since a transition without an exit time can fire as soon as its
  // conditions hold.
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), c.expectedState) << c.condition;
}

// For cases that test the starting values: flag false, go unset, count 0 and level 0.
auto Nothing = [](Animator&) {};

// The pairs sit on the boundaries. Both greater and less are strict: count 2 fails "greater 2",
// and count 0 fails "less 0". The float values 0.25, 0.5 and 0.75 are exact in binary, so equals
// can be tested without a tolerance. In the last case 3 would pass "greater 2", but a float write
// to an int parameter is dropped and count stays 0.
INSTANTIATE_TEST_SUITE_P(
    Table, TransitionConditions,
    testing::Values(
        ConditionCase{R"({"parameter": "flag"})", [](Animator& a) { a.SetBool("flag", true); },
                      "B"},
        ConditionCase{R"({"parameter": "flag"})", Nothing, "A"},
        ConditionCase{R"({"parameter": "flag", "is": false})", Nothing, "B"},
        ConditionCase{R"({"parameter": "flag", "is": false})",
                      [](Animator& a) { a.SetBool("flag", true); }, "A"},
        ConditionCase{R"({"parameter": "go"})", [](Animator& a) { a.SetTrigger("go"); }, "B"},
        ConditionCase{R"({"parameter": "go"})",
                      [](Animator& a) {
                        // Both calls come before the next update, so no transition ever sees the
                        // trigger set.
                        a.SetTrigger("go");
                        a.ResetTrigger("go");
                      },
                      "A"},
        // A bool write on a trigger sets it; a trigger on a bool makes it true.
        ConditionCase{R"({"parameter": "go"})", [](Animator& a) { a.SetBool("go", true); }, "B"},
        ConditionCase{R"({"parameter": "flag"})", [](Animator& a) { a.SetTrigger("flag"); }, "B"},
        ConditionCase{R"({"parameter": "count", "greater": 2})",
                      [](Animator& a) { a.SetInteger("count", 3); }, "B"},
        ConditionCase{R"({"parameter": "count", "greater": 2})",
                      [](Animator& a) { a.SetInteger("count", 2); }, "A"},
        ConditionCase{R"({"parameter": "count", "less": 0})",
                      [](Animator& a) { a.SetInteger("count", -1); }, "B"},
        ConditionCase{R"({"parameter": "count", "less": 0})", Nothing, "A"},
        ConditionCase{R"({"parameter": "count", "equals": 5})",
                      [](Animator& a) { a.SetInteger(Animator::StringToHash("count"), 5); }, "B"},
        ConditionCase{R"({"parameter": "count", "equals": 5})",
                      [](Animator& a) { a.SetInteger("count", 4); }, "A"},
        ConditionCase{R"({"parameter": "count", "notEquals": 0})", Nothing, "A"},
        ConditionCase{R"({"parameter": "count", "notEquals": 0})",
                      [](Animator& a) { a.SetInteger("count", 1); }, "B"},
        ConditionCase{R"({"parameter": "level", "greater": 0.5})",
                      [](Animator& a) { a.SetFloat("level", 0.75f); }, "B"},
        ConditionCase{R"({"parameter": "level", "greater": 0.5})",
                      [](Animator& a) { a.SetFloat("level", 0.5f); }, "A"},
        ConditionCase{R"({"parameter": "level", "less": 0.5})",
                      [](Animator& a) { a.SetFloat("level", 0.25f); }, "B"},
        ConditionCase{R"({"parameter": "level", "equals": 0.5})",
                      [](Animator& a) { a.SetFloat("level", 0.5f); }, "B"},
        ConditionCase{R"({"parameter": "level", "notEquals": 0})", Nothing, "A"},
        // All conditions must hold.
        ConditionCase{R"({"parameter": "flag"}, {"parameter": "count", "equals": 1})",
                      [](Animator& a) { a.SetBool("flag", true); }, "A"},
        ConditionCase{R"({"parameter": "flag"}, {"parameter": "count", "equals": 1})",
                      [](Animator& a) {
                        // The partner of the case before it, where count stayed 0 and the flag
                        // alone was not enough.
                        a.SetBool("flag", true);
                        a.SetInteger("count", 1);
                      },
                      "B"},
        // Undeclared names and writes of the wrong type change nothing.
        ConditionCase{R"({"parameter": "flag"})", [](Animator& a) { a.SetBool("Flag", true); },
                      "A"},
        ConditionCase{R"({"parameter": "count", "greater": 2})",
                      [](Animator& a) { a.SetFloat("count", 3); }, "A"}));

class Transitions : public AnimTest {};

// An update checks transitions against the time reached so far and only then plays on. States last
// 1 s, so normalized time equals seconds here, and exit time 0.5 is first met by the update that
// starts at 0.5.
TEST_F(Transitions, ExitTimeWaitsForTheStateToPlayThatFar) {
  Animator* animator = MakeAnimator(Machine(R"({"to": "B", "exitTime": 0.5})"));
  animator->Advance(0);
  animator->Advance(0.25f);  // checked at 0: too early
  animator->Advance(0.25f);  // checked at 0.25: too early
  EXPECT_EQ(animator->CurrentStateName(), "A");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.5f);
  // Checked at 0.5, so it fires. The whole step is then played in B, which stands at 0.25
  // afterwards.
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "B");
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.25f);
}

TEST_F(Transitions, ExitTimeAndConditionsMustBothHold) {
  Animator* animator =
      MakeAnimator(Machine(R"({"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "go"}]})"));
  animator->Advance(0);
  // Set well before the exit time, so the trigger has to wait through two updates that cannot
  // fire.
  animator->SetTrigger("go");
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "A");
  EXPECT_TRUE(animator->GetBool("go"));  // not used up by a transition that did not fire
  animator->Advance(0.25f);
  // The first of these two updates is checked at 0.25 and the second at 0.5, where both demands
  // are met.
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "B");
  EXPECT_FALSE(animator->GetBool("go"));
}

// Both transitions wait for the same trigger, so the state reached shows which list was searched
// first.
TEST_F(Transitions, AnyStateTransitionsComeFirst) {
  Animator* animator =
      MakeAnimator(Machine(R"({"to": "B", "conditions": [{"parameter": "go"}]})", "",
                           R"({"to": "C", "conditions": [{"parameter": "go"}]})"));
  animator->Advance(0);
  animator->SetTrigger("go");
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "C");
}

TEST_F(Transitions, ATriggerIsUsedUpByOneTransition) {
  Animator* animator = MakeAnimator(Machine(R"({"to": "B", "conditions": [{"parameter": "go"}]})",
                                            R"({"to": "C", "conditions": [{"parameter": "go"}]})"));
  animator->Advance(0);
  animator->SetTrigger("go");
  animator->Advance(0.25f);
  // B's transition wants the same trigger, but the step from A to B has cleared it, so this update
  // stays in B.
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "B");
  animator->SetTrigger("go");
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "C");
}

TEST_F(Transitions, ATriggerStaysSetUntilATransitionUsesIt) {
  Animator* animator = MakeAnimator(
      Machine(R"({"to": "B", "conditions": [{"parameter": "go"}, {"parameter": "flag"}]})"));
  animator->Advance(0);
  animator->SetTrigger("go");
  // Plays 2.5 s, well past the 1 s length of A, to show that neither more updates nor the end of
  // the state clears the trigger.
  for (int i = 0; i < 10; ++i) animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "A");
  animator->SetBool("flag", true);
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "B");
  EXPECT_FALSE(animator->GetBool("go"));
  EXPECT_TRUE(animator->GetBool("flag"));  // bools are not used up
}

// Neither transition has a condition or an exit time, so an update that kept looking after the
// first one would run straight through B to C.
TEST_F(Transitions, AtMostOneTransitionPerUpdate) {
  Animator* animator = MakeAnimator(Machine(R"({"to": "B"})", R"({"to": "C"})"));
  // The first update only enters the default state; even a transition that is free to fire waits
  // for the next one.
  animator->Advance(0);
  EXPECT_EQ(animator->CurrentStateName(), "A");
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "B");
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "C");
}

TEST_F(Transitions, AnyStateRestartsItsOwnTargetOnlyWhenAllowed) {
  for (bool allowed : {false, true}) {
    // The raw string leaves the transition object open, and the ending chosen here closes it with
    // or without the extra field.
    std::string any = R"({"to": "A", "conditions": [{"parameter": "go"}])" +
                      std::string(allowed ? R"(, "canTransitionToSelf": true})" : "}");
    Animator* animator = MakeAnimator(Machine("", "", any));
    animator->Advance(0);
    animator->Advance(0.5f);
    animator->SetTrigger("go");
    animator->Advance(0.25f);
    // A restart plays the 0.25 step from the beginning, while a refused one goes on from 0.5 to
    // 0.75.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, allowed ? 0.25f : 0.75f);
    // A refused restart leaves the trigger set, just like a transition whose conditions fail.
    EXPECT_EQ(animator->GetBool("go"), !allowed);
  }
}

// The limit of one transition per update counts for each layer by itself: Base and Face both
// change state in the same update.
TEST_F(Transitions, EachLayerFiresItsOwn) {
  Animator* animator = MakeAnimator(R"({"parameters": [{"name": "go", "type": "trigger"}],
    "layers": [
      {"name": "Base", "states": [{"name": "Idle", "transitions": [{"to": "Walk"}]}, {"name": "Walk"}]},
      {"name": "Face", "defaultState": "Smile",
       "states": [{"name": "Blink"}, {"name": "Smile", "transitions": [{"to": "Blink",
                  "conditions": [{"parameter": "go"}]}]}]}]})");
  animator->Advance(0);
  // Blink is listed first, so this shows that defaultState overrides the order of the list.
  EXPECT_EQ(animator->CurrentStateName(1), "Smile");
  animator->SetTrigger("go");
  animator->Advance(0.25f);
  EXPECT_EQ(animator->CurrentStateName(0), "Walk");
  EXPECT_EQ(animator->CurrentStateName(1), "Blink");
  EXPECT_EQ(animator->GetLayerIndex("Face"), 1);
  // An unknown layer name gives -1, which cannot be mistaken for the first layer, 0.
  EXPECT_EQ(animator->GetLayerIndex("Nope"), -1);
}

}  // namespace
}  // namespace anim_test
