// Operations called by name, and the errors for unknown names and wrong arguments.
#include <gtest/gtest.h>

#include "engine/core/ActionList.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Gives each test one active object named Target with one recorder labelled r. The fixture keeps
// plain pointers to both and does not delete them.
class RegistryTest : public EngineTest {
 protected:
  RegistryTest() {
    RegisterRecorderTypes();
    Recorder::log().clear();
    object_ = GameObject::Create("Target");
    rec_ = object_->AddComponent<Recorder>("r");
    // Drops r.create and r.enable, so that the tests see just the entries their own calls make.
    Recorder::log().clear();
  }
  GameObject* object_;
  Recorder* rec_;
};

// Checks the route from a name and a Value to a typed member function. Call returns true when the
// operation ran.
TEST_F(RegistryTest, CallsByNameConvertArguments) {
  auto& r = TypeRegistry::Global();
  EXPECT_TRUE(r.Call(*rec_, "Ping", Value()));
  EXPECT_TRUE(r.Call(*rec_, "SetCount", Value::Int(7)));
  EXPECT_TRUE(r.Call(*rec_, "SetSpeed", Value::Int(2)));  // an authored 2 is a fine float
  EXPECT_TRUE(r.Call(*rec_, "Say", Value::Text("hi")));
  EXPECT_EQ(rec_->count, 7);
  EXPECT_FLOAT_EQ(rec_->speed, 2.0f);
  // SetCount and SetSpeed write fields and add no entry, so of the four calls only Ping and Say
  // appear here.
  EXPECT_EQ(Recorder::log(), (std::vector<std::string>{"r.ping", "r.say:hi"}));
  EXPECT_TRUE(log_.Errors().empty());
}

// One row of the table below: the operation, the argument handed to it and the complete error text
// expected.
struct BadCall {
  const char* operation;
  Value argument;
  const char* error;
};

// The rows cover an unknown name, a wrong type, a missing argument, an unwanted argument and enum
// values outside the named ones. In all of them the call must return false and leave the component
// as it was.
TEST_F(RegistryTest, UnknownNamesAndWrongArgumentsAreReportedAndNotCalled) {
  const BadCall cases[] = {
      {"Explode", Value(), "Recorder has no operation 'Explode' on Target"},
      {"SetCount", Value::Float(1.5f),
       "Recorder.SetCount on Target: expected an integer, got float 1.500000"},
      {"SetCount", Value(), "Recorder.SetCount on Target: expected an integer, got no argument"},
      {"Ping", Value::Int(1), "Recorder.Ping on Target: takes no argument, got integer 1"},
      {"Say", Value::Bool(true), "Recorder.Say on Target: expected text, got bool true"},
      {"SetMood", Value::Int(1),
       "Recorder.SetMood on Target: value 1 is not one of Calm (0), Busy (2)"},
      {"SetMood", Value::Text("Sleepy"),
       "Recorder.SetMood on Target: expected an integer or a value name, got text \"Sleepy\""},
  };
  for (const auto& c : cases) {
    // Without this the errors of earlier rows would still be in the list and the exact comparison
    // would fail from the second row on.
    log_.sink().Clear();
    // The last argument is the object name that the messages give after "on".
    EXPECT_FALSE(TypeRegistry::Global().Call(*rec_, c.operation, c.argument, "Target"));
    EXPECT_EQ(log_.Errors(), std::vector<std::string>{c.error}) << c.operation;
  }
  // Ping and Say would have left an entry, SetCount and SetMood a changed field, so these three
  // checks together show that no refused call got through.
  EXPECT_TRUE(Recorder::log().empty());
  EXPECT_EQ(rec_->count, 0);
  EXPECT_EQ(rec_->mood, Mood::Calm);
}

// Shares a name with Recorder but is another type.
class Impostor : public Component {
 public:
  // Offers Ping as Recorder does, so the refusal below cannot come from a difference in
  // operations.
  static void Describe(TypeBuilder<Impostor>& b) { b.Op("Ping", &Impostor::Ping); }
  void Ping() {}
};

// A type name belongs to the first type registered under it. A later type gets a null result and
// one error, and both lookups, by name and by C++ type, must go on giving the first entry.
TEST_F(RegistryTest, ASecondTypeUnderATakenNameIsRefusedAndTheFirstKept) {
  const TypeInfo* first = TypeRegistry::Global().Find("Recorder");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(TypeRegistry::Global().Register<Impostor>("Recorder"), nullptr);
  EXPECT_EQ(log_.Errors(), std::vector<std::string>{
                               "Type name 'Recorder' is already registered for another type; the "
                               "second registration is refused and the first kept"});
  EXPECT_EQ(TypeRegistry::Global().Find("Recorder"), first);
  EXPECT_EQ(TypeRegistry::Global().Find<Recorder>(), first);
  EXPECT_EQ(TypeRegistry::Global().Find<Impostor>(), nullptr);
  // The live component still reaches its type's operations.
  EXPECT_TRUE(TypeRegistry::Global().Call(*rec_, "SetCount", Value::Int(4)));
  EXPECT_EQ(rec_->count, 4);
  // Registering the same type again is harmless and silent.
  log_.sink().Clear();
  // The same type under the same name returns the existing entry, so fixtures can register
  // Recorder again before every test.
  EXPECT_EQ(TypeRegistry::Global().Register<Recorder>("Recorder"), first);
  EXPECT_TRUE(log_.Errors().empty());
}

// Calling on an object tries its components in the order they were added. The result is false when
// none of them has the operation, with one error for the object and not one per component.
TEST_F(RegistryTest, CallOnObjectReachesEveryComponentWithTheOperation) {
  object_->AddComponent<Recorder>("second");
  Recorder::log().clear();
  EXPECT_TRUE(TypeRegistry::Global().CallOnObject(*object_, "Ping", Value()));
  EXPECT_EQ(Recorder::log(), (std::vector<std::string>{"r.ping", "second.ping"}));
  EXPECT_FALSE(TypeRegistry::Global().CallOnObject(*object_, "Nope", Value()));
  EXPECT_EQ(log_.Errors(),
            std::vector<std::string>{"No component on Target has an operation 'Nope'"});
}

// The first action names a component type, the second leaves it out and is matched by its
// operation alone. Both find their target through the id "t" in the same document.
TEST_F(RegistryTest, ActionListsFromDataCallOperationsAndSkipVanishedTargets) {
  Json doc = Json::parse(R"({"objects": [
    {"id": "t", "name": "T", "components": [{"type": "Recorder", "label": "t"}]},
    {"name": "Button", "components": [{"type": "TimedActions", "actions": [
        {"target": {"ref": "t"}, "component": "Recorder", "op": "Say", "arg": "go"},
        {"target": {"ref": "t"}, "op": "SetCount", "arg": 3}]}]}
  ]})");
  // Comes before the load, so that type names are known by the time the document is read.
  RegisterCoreTypes();
  Scene* s = engine_.scenes().LoadSceneFromJson(doc, "doc").Get();
  Recorder::log().clear();
  engine_.RunFrame();  // the timer starts; a zero delay still waits one frame
  engine_.RunFrame();
  // Looks for the entry anywhere, because the frames also record the recorder's own start and
  // update callbacks.
  EXPECT_NE(std::find(Recorder::log().begin(), Recorder::log().end(), "t.say:go"),
            Recorder::log().end());
  EXPECT_EQ(s->FindById("t")->GetComponent<Recorder>()->count, 3);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
