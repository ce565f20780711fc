// Controller and clip documents: what is read, and how broken pieces are reported and left out.
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "tests/engine/anim/AnimTestSupport.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace anim_test {
namespace {

class ControllerAssets : public AnimTest {};

TEST_F(ControllerAssets, BadPiecesAreReportedWithFileAndPathAndLeftOut) {
  // Each broken piece stands beside a sound one, so the test shows both the message and how much
  // is dropped with the fault. Transitions name Walk before it is declared, which is allowed.
  auto controller = Controller(R"({"parameters": [
      {"name": "go", "type": "trigger"},
      {"name": "count", "type": "int", "default": 2},
      {"name": "go", "type": "bool"},
      {"name": "speed", "type": "double"}],
    "layers": [{"name": "Base", "defaultState": "Nowhere", "states": [
      {"name": "Idle",
       "behaviours": [{"type": "Dancer"}, {"type": "Puppet"},
                      {"type": "RecordingBehaviour", "label": 5, "colour": "red"}],
       "transitions": [
         {"to": "Walk", "conditions": [{"parameter": "jump"}]},
         {"to": "Run"},
         {"to": "Walk", "conditions": [{"parameter": "count", "greater": 1.5}]},
         {"to": "Walk", "conditions": [{"parameter": "go", "equals": 1}]},
         {"to": "Walk", "conditions": [{"parameter": "count"}]},
         {"to": "Walk", "exitTime": 0.5, "conditions": [{"parameter": "go"}]}]},
      {"name": "Walk", "speed": -1},
      {"name": "Walk"}],
      "anyState": [{"to": "Idle"}]}]})");
  // Messages consist of the file, the JSON path of the piece and the reason; these prefixes hold
  // the shared parts.
  const std::string at = "test.controller.json at /";
  const std::string idle = at + "layers/0/states/0/";
  // The order is part of the check. A layer's states are read with their behaviours first, then
  // the default state is looked up, and then the transitions, because both can name a state that
  // stands further down.
  EXPECT_EQ(log_.Errors(),
            (std::vector<std::string>{
                at + "parameters/2/name: parameter 'go' is declared twice",
                at + "parameters/3/type: unknown value 'double'",
                idle + "behaviours/0/type: unknown behaviour type 'Dancer'",
                idle + "behaviours/1/type: type 'Puppet' is not a state behaviour",
                idle + "behaviours/2/colour: unknown field 'colour' of RecordingBehaviour",
                idle + "behaviours/2/label: expected a string, found an integer",
                at + "layers/0/states/1/speed: the speed must not be negative",
                at + "layers/0/states/2/name: state 'Walk' is declared twice",
                at + "layers/0/defaultState: unknown state 'Nowhere' in layer 'Base'",
                idle + "transitions/0/conditions/0/parameter: unknown parameter 'jump'",
                idle + "transitions/1/to: unknown state 'Run' in layer 'Base'",
                idle + "transitions/2/conditions/0/greater: int parameter 'count' is compared "
                       "with a whole number",
                idle + "transitions/3/conditions/0/equals: trigger parameter 'go' is tested "
                       "with \"is\"",
                idle + "transitions/4/conditions/0: int parameter 'count' is tested with "
                       "greater, less, equals or notEquals",
                at + "layers/0/anyState/0: an any-state transition needs at least one "
                     "condition"}));

  // The first "go" stays a trigger and its second declaration is dropped, as is the parameter with
  // the unknown type, so "count" is at index 1.
  ASSERT_EQ(controller->parameters.size(), 2u);
  EXPECT_EQ(controller->parameters[1].defaultInt, 2);
  const AnimatorLayer& layer = controller->layers.at(0);
  // Idle and the first Walk are left; the second Walk does not replace the first.
  ASSERT_EQ(layer.states.size(), 2u);
  // An unknown default state falls back to the first state.
  EXPECT_EQ(layer.defaultState, 0);
  // The negative speed costs Walk its setting and not the state: the speed stays at 1.
  EXPECT_EQ(layer.states[1].speed, 1);
  // Five of the six are dropped whole. A transition that lost just its bad condition would have
  // fewer conditions to hold it back, and could fire when it should not. The last one, with the
  // trigger and an exit time, is left.
  ASSERT_EQ(layer.states[0].transitions.size(), 1u);
  EXPECT_EQ(layer.states[0].transitions[0].exitTime, 0.5f);
  EXPECT_TRUE(layer.anyStateTransitions.empty());
  // An unknown type or a type that is no behaviour loses the entry, but bad fields lose just
  // themselves, so the RecordingBehaviour is kept.
  ASSERT_EQ(layer.states[0].behaviours.size(), 1u);

  // What is left plays, and the behaviour's bad setting stays at its default.
  log_.sink().Clear();
  auto* animator = GameObject::Create("Hero")->AddComponent<Animator>();
  animator->SetController(controller);
  animator->Advance(0);
  // The two spaces are right: the label is empty because its value, a number, was refused.
  EXPECT_EQ(Calls(), std::vector<std::string>{"enter  Idle"});
  EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(ControllerAssets, BadClipPiecesAreReportedWithFileAndPath) {
  // A misspelt field is reported as unknown, not ignored, so a typing mistake in a clip shows up
  // beside the fault it causes.
  auto controller = Controller(R"({"layers": [{"states": [{"name": "S", "clip": {
      "length": 0, "lenght": 2,
      "curves": [{"property": "position.w", "curve": [[0, 0]]},
                 {"component": "Dancer", "property": "x", "curve": [[0, 0]]},
                 {"component": "Puppet", "property": "shine", "curve": [[0, 0]]},
                 {"property": "rotation"},
                 {"property": "rotation", "curve": [[0, 0], [2, 180]]}],
      "events": [{"time": -1, "function": "Mark"},
                 {"time": 0.5, "function": "Say", "text": "a", "int": 2},
                 {"function": ""}]}}]}]})");
  const std::string at = "test.controller.json at /layers/0/states/0/clip/";
  EXPECT_EQ(
      log_.Errors(),
      (std::vector<std::string>{
          at + "lenght: unknown field 'lenght'", at + "length: the length must be greater than 0",
          at + "curves/0/property: unknown property 'position.w' (position.x, position.y, "
               "position.z, scale.x, scale.y, rotation, active, or a component's property "
               "with \"component\")",
          at + "curves/1/component: unknown component type 'Dancer'",
          at + "curves/2/property: type 'Puppet' has no animatable property 'shine'",
          at + "curves/3: missing field 'curve'",
          at + "events/0/time: outside the clip; the event fires at its start",
          at + "events/1: an event takes one argument, found 'text' and 'int'",
          at + "events/2: missing field 'time'", at + "events/2/function: empty operation name"}));
  const AnimationClip& clip = *controller->layers[0].states[0].clip;
  EXPECT_EQ(clip.name, "S");  // an inline clip is named after its state
  // The last key of the remaining rotation curve is at 2, later than the event at 0, so the clip
  // gets a length of 2.
  EXPECT_EQ(clip.length, 2);  // taken from its content when the authored one is unusable
  // Four of the five curves are dropped, for an unknown property, an unknown component, a property
  // the component lacks, and missing keys.
  EXPECT_EQ(clip.curves.size(), 1u);
  // An event at a bad time is kept and moved to the start, from -1 to 0, whereas one with two
  // arguments or without a time is dropped.
  ASSERT_EQ(clip.events.size(), 1u);
  EXPECT_EQ(clip.events[0].time, 0);
}

TEST_F(ControllerAssets, ControllersAndClipsLoadByPathAndAreShared) {
  testing_support::TempDir dir;
  dir.Write("hero.controller.json", R"({
    // Comments are fine in content.
    "parameters": [{"name": "Next", "type": "trigger"}],
    "layers": [{"states": [{"name": "Walk", "clip": "walk.clip.json"},
                           {"name": "Gone", "clip": "missing.clip.json"}]}]})");
  dir.Write("walk.clip.json", R"({"length": 2, "loop": true})");
  dir.Write("broken.controller.json", "{\"layers\": [");
  AssetStore store(dir.path());
  // Loading the controller also loads the clips it names, through the same store and relative to
  // the same folder.
  auto controller = store.Load<AnimatorController>("hero.controller.json");
  ASSERT_TRUE(controller);
  EXPECT_EQ(controller->file, "hero.controller.json");
  const AnimationClip& walk = *controller->layers[0].states[0].clip;
  // A clip from a file is named after the file without its ".clip.json" ending, while an inline
  // one takes the name of its state.
  EXPECT_EQ(walk.name, "walk");
  EXPECT_TRUE(walk.loop);
  EXPECT_EQ(walk.file, "walk.clip.json");
  // The same address shows that the store hands out the clip it already loaded for the controller
  // and does not read the file a second time.
  EXPECT_EQ(store.Load<AnimationClip>("walk.clip.json").get(), &walk);
  // The state stays in the controller without a clip, so code that uses a state's clip has to
  // expect null.
  EXPECT_FALSE(controller->layers[0].states[1].clip);
  // One missing file gives two messages: first the store says that the file cannot be loaded, then
  // the controller says which state wanted it. Of the first just the beginning is compared, as the
  // reason after it is not fixed here.
  ASSERT_EQ(log_.Errors().size(), 2u);
  EXPECT_TRUE(log_.Errors()[0].starts_with("Cannot load missing.clip.json: ")) << log_.Errors()[0];
  EXPECT_EQ(
      log_.Errors()[1],
      "hero.controller.json at /layers/0/states/1/clip: cannot load clip 'missing.clip.json'");

  // Text that is not valid JSON gives no controller at all, unlike a readable document with bad
  // pieces, which loses those pieces alone.
  EXPECT_FALSE(store.Load<AnimatorController>("broken.controller.json"));
  EXPECT_TRUE(log_.Errors().back().starts_with("Cannot load broken.controller.json: "));
}

TEST_F(ControllerAssets, SceneDocumentsSetTheControllerByPath) {
  // Puts a parsed controller into the store under a path, so the scene below can name it without a
  // file on disk.
  engine_.assets().Put<AnimatorController>(
      "anim/window.controller.json",
      Controller(R"({"layers": [{"states": [{"name": "Hidden"}]}]})"));
  Json doc = Json::parse(R"({"objects": [{"name": "Window", "components": [
      {"type": "Animator", "controller": "anim/window.controller.json",
       "updateMode": "unscaledTime"}]}]})");
  engine_.scenes().LoadSceneFromJson(doc, "window.scene.json");
  auto* animator = GameObject::Find("Window")->GetComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->HasController());
  EXPECT_EQ(animator->updateMode(), AnimatorUpdateMode::UnscaledTime);
  // The initial state is entered on an animator's first update, so a frame has to run before the
  // state has a name.
  engine_.RunFrame();
  EXPECT_EQ(animator->CurrentStateName(), "Hidden");
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace anim_test
