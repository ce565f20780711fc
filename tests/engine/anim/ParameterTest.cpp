// Reading and writing parameters, and the report of every write.
#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;

namespace anim_test {
namespace {

// Holds at least one parameter of each type. Two of them have no default, so the tests also see
// what an omitted default gives.
const char* kParameters = R"({"parameters": [
    {"name": "isMissionStart", "type": "bool", "default": true},
    {"name": "ScenarioStep", "type": "int", "default": 1},
    {"name": "Next", "type": "trigger"},
    {"name": "isCorrectAction_3", "type": "bool"},
    {"name": "Volume", "type": "float", "default": 0.5}],
  "layers": [{"states": [{"name": "Idle"}]}]})";

class Parameters : public AnimTest {};

TEST_F(Parameters, StartAtTheirDefaultsAndAreListedByType) {
  Animator* animator = MakeAnimator(kParameters);
  EXPECT_TRUE(animator->GetBool("isMissionStart"));
  EXPECT_EQ(animator->GetInteger("ScenarioStep"), 1);
  // A trigger is read through GetBool like a bool, and starts unset.
  EXPECT_FALSE(animator->GetBool("Next"));
  // A parameter can be reached by the hash of its name as well as by the name itself.
  EXPECT_FLOAT_EQ(animator->GetFloat(Animator::StringToHash("Volume")), 0.5f);
  // Names come back in the order of declaration, not sorted: isMissionStart stands before
  // isCorrectAction_3.
  EXPECT_EQ(animator->ParameterNames(AnimatorParameterType::Bool),
            (std::vector<std::string>{"isMissionStart", "isCorrectAction_3"}));
  EXPECT_EQ(animator->ParameterNames(AnimatorParameterType::Trigger),
            std::vector<std::string>{"Next"});
  EXPECT_TRUE(animator->HasParameter("Volume"));
  EXPECT_FALSE(animator->HasParameter("volume"));
}

TEST_F(Parameters, EveryWriteOfADeclaredParameterIsReported) {
  Animator* animator = MakeAnimator(kParameters);
  std::vector<std::string> writes, global;
  animator->parameterWritten().Add([&](const std::string& name, const Value& value) {
    writes.push_back(name + " = " + value.Describe());
  });
  // This event belongs to the class and not to one animator, so its handler outlives the animator
  // under test. The id is kept to remove it again.
  auto id = Animator::anyParameterWritten().Add(
      [&](const Animator& a, const std::string& name, const Value&) {
        global.push_back(a.gameObject().name() + " " + name);
      });
  animator->SetBool("isCorrectAction_3", true);
  animator->SetInteger("ScenarioStep", 1);  // the same value is still a write
  animator->SetTrigger("Next");
  animator->ResetTrigger("Next");
  animator->SetFloat("Volume", 0.25f);
  // Bool and trigger writes are accepted on each other's parameters, and are reported like any
  // other write.
  animator->SetBool("Next", true);
  animator->SetTrigger("isMissionStart");
  animator->SetBool("CompleteAction", true);  // not declared here: nothing happens
  animator->SetInteger("isMissionStart", 3);  // the wrong type: ignored, said once
  animator->SetInteger("isMissionStart", 4);
  // The handler holds a reference to the local vector, so it must be gone before the test returns;
  // a later write in another test would otherwise reach a dead object.
  Animator::anyParameterWritten().Remove(id);
  // Of the ten writes, seven are listed: the undeclared name and the two integer writes to a bool
  // leave no entry. Values appear in the parameter's own type, so setting and resetting a trigger
  // read as bool true and bool false.
  EXPECT_EQ(writes, (std::vector<std::string>{"isCorrectAction_3 = bool true",
                                              "ScenarioStep = integer 1", "Next = bool true",
                                              "Next = bool false", "Volume = float 0.250000",
                                              "Next = bool true", "isMissionStart = bool true"}));
  EXPECT_EQ(global.size(), writes.size());
  EXPECT_EQ(global[0], "Hero isCorrectAction_3");
  // Two wrong writes give one warning, and the undeclared name gives none.
  EXPECT_EQ(log_.Warnings(), std::vector<std::string>{
                                 "Animator of 'Hero': parameter 'isMissionStart' of "
                                 "test.controller.json is bool, written as an integer; ignored"});
  // Still the true from before, so neither 3 nor 4 was turned into a bool.
  EXPECT_TRUE(animator->GetBool("isMissionStart"));
}

TEST_F(Parameters, WithoutAControllerEverythingReadsAsEmptyAndWritesAreIgnored) {
  auto* animator = GameObject::Create("Bare")->AddComponent<Animator>();
  EXPECT_FALSE(animator->HasController());
  animator->SetBool("Open", true);
  // There is no layer 0 here, as layerCount below confirms, so this covers a layer index out of
  // range.
  animator->SetLayerWeight(0, 1);
  animator->Advance(0.1f);
  EXPECT_FALSE(animator->GetBool("Open"));
  EXPECT_EQ(animator->layerCount(), 0);
  EXPECT_EQ(animator->CurrentStateName(), "");
  EXPECT_EQ(animator->GetCurrentStateInfo(3).name, "");
  // Looks at records of every level, not just errors: an animator without a controller must stay
  // silent.
  EXPECT_TRUE(log_.records().empty());
}

}  // namespace
}  // namespace anim_test
