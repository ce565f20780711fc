// The snowman mission's choices: builder, kind (a copy on the builder's spot), the assembly
// started by the scenario's behaviour, and the hands, which put the snowman up in the yard.
#include <gtest/gtest.h>

#include "game/configs/Prefs.h"
#include "game/minigames/snowman/SnowmanSceneManager.h"
#include "game/minigames/snowman/Theme3Data.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// The state name is the only thing the tests read from an assembly: it stays in Wait until
// Body_Active is raised and then goes to Assemble, so Assemble means that somebody started it.
// Done is declared, but no transition here depends on it.
constexpr const char* kConstruct = R"({
  "parameters": [{"name": "Body_Active", "type": "trigger"}, {"name": "Done", "type": "bool"}],
  "layers": [{"name": "Base", "defaultState": "Wait", "states": [
    {"name": "Wait", "transitions": [{"to": "Assemble", "conditions": [{"parameter": "Body_Active"}]}]},
    {"name": "Assemble"}]}]})";

// Entering Build is what runs AnimatorSnowmanActivate, so a test has to raise Go and let frames
// pass instead of calling the assembly directly.
constexpr const char* kScenario = R"({
  "parameters": [{"name": "Go", "type": "trigger"}],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "transitions": [{"to": "Build", "conditions": [{"parameter": "Go"}]}]},
    {"name": "Build", "behaviours": [{"type": "AnimatorSnowmanActivate"}]}]}]})";

// Two builders' spots, two kinds (templates hidden, each with two hands), their assemblies.
constexpr const char* kScene = R"({"objects": [
  {"id": "manager", "name": "Snowmen", "components": [
    {"type": "SnowmanSceneManager", "scene1_SnowmanPositions": [{"ref": "spotA"}, {"ref": "spotB"}],
     "snowmans": [{"ref": "kind0"}, {"ref": "kind1"}],
     "snomansConstruct": [{"ref": "build0", "component": "SnowmanController"},
                          {"ref": "build1", "component": "SnowmanController"}]}],
   "children": [
    {"id": "spotA", "name": "SpotA", "position": [-3, 1], "components": []},
    {"id": "spotB", "name": "SpotB", "position": [4, -1], "components": []},
    {"id": "kind0", "name": "Classic", "active": false, "position": [20, 0], "components": [
      {"type": "SnomanItemController", "snowManHands": [{"ref": "k0h0"}, {"ref": "k0h1"}]}],
     "children": [{"id": "k0h0", "name": "Sticks", "components": []},
                  {"id": "k0h1", "name": "Mittens", "components": []}]},
    {"id": "kind1", "name": "Bucket", "active": false, "components": [
      {"type": "SnomanItemController", "snowManHands": [{"ref": "k1h0"}, {"ref": "k1h1"}]}],
     "children": [{"id": "k1h0", "name": "Sticks", "components": []},
                  {"id": "k1h1", "name": "Mittens", "components": []}]},
    {"id": "build0", "name": "Build0", "components": [
      {"type": "Animator", "controller": "test/construct.json"}, {"type": "SnowmanController"}]},
    {"id": "build1", "name": "Build1", "components": [
      {"type": "Animator", "controller": "test/construct.json"}, {"type": "SnowmanController"}]}]},
  {"id": "scenario", "name": "Scenario", "components": [
    {"type": "Animator", "controller": "test/scenario.json"}]}]})";

// The tests share the preferences and the static manager instance, so the stored snowman list is
// deleted both before and after each test. Without that, a snowman built in one test could turn up
// in the next one's yard.
class SnowmanScene : public MissionTest {
 protected:
  // The two controllers must be in the asset store before Load, under exactly the paths the
  // Animator components in kScene name.
  SnowmanScene() {
    Configs::GamePrefs().DeleteKey(Configs::SnowmansData::kPrefsKey);
    MakeMission();
    engine_.assets().Put<engine::AnimatorController>("test/construct.json", Controller(kConstruct));
    engine_.assets().Put<engine::AnimatorController>("test/scenario.json", Controller(kScenario));
  }
  ~SnowmanScene() override { Configs::GamePrefs().DeleteKey(Configs::SnowmansData::kPrefsKey); }

  // Builds the objects from kScene and runs one frame so that the components have started before a
  // test talks to them. The manager is taken from its static instance, so a null result means that
  // none registered itself.
  SnowmanSceneManager* Load() {
    engine::Json doc = engine::Json::parse(kScene);
    scene_ = engine_.scenes().LoadSceneFromJson(doc, "t3_snowman").Get();
    engine_.RunFrame();
    return SnowmanSceneManager::instance();
  }
  static bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  // Finds the assembly by object name, so kind 1 is "Build1"; the names in kScene must keep that
  // numbering.
  engine::Animator* Construct(int kind) {
    return engine::GameObject::Find("Build" + std::to_string(kind))
        ->GetComponent<engine::Animator>();
  }
};

TEST_F(SnowmanScene, TheChosenKindStandsOnTheBuildersSpotAndGetsItsHands) {
  SnowmanSceneManager* manager = Load();
  ASSERT_NE(manager, nullptr);
  // Builder 1 is the second entry of scene1_SnowmanPositions, spotB. The builder is chosen first
  // so that the kind chosen next has this spot to stand on.
  manager->SelectCharacter(1);
  manager->SelectSnowman(0);
  engine::GameObject* snowman = manager->go();
  ASSERT_NE(snowman, nullptr);
  EXPECT_TRUE(Shown(snowman));
  EXPECT_EQ(snowman->transform().parent(), &manager->transform());
  // These are spotB's coordinates, with z left at 0. The template of kind 0 lies at 20, 0, so a
  // copy that kept its template's place would fail here.
  EXPECT_EQ(snowman->transform().position(), (engine::Vec3{4, -1, 0}));
  EXPECT_FALSE(manager->snowmans[0]->activeSelf()) << "the template stays hidden";
  manager->SetSnowmanHands(1);
  // Hands are looked up under the copy, not the template. Index 1 must show Mittens and also hide
  // Sticks, since only one of the pair may be visible.
  EXPECT_FALSE(snowman->transform().Find("Sticks")->gameObject().activeSelf());
  EXPECT_TRUE(snowman->transform().Find("Mittens")->gameObject().activeSelf());
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(SnowmanScene, ChoosingAgainReplacesTheFirstSnowman) {
  SnowmanSceneManager* manager = Load();
  manager->SelectSnowman(0);
  // A handle is kept instead of a raw pointer because it can be tested after its object is gone; a
  // raw pointer to the replaced snowman would dangle.
  engine::Handle<engine::GameObject> first = manager->go()->handle();
  manager->SelectSnowman(1);
  // The replaced snowman is checked after a full frame, which gives its destruction time to take
  // effect.
  engine_.RunFrame();
  EXPECT_FALSE(first);
  EXPECT_EQ(manager->go()->name(), "Bucket");
  EXPECT_EQ(manager->selectSnowmanIndex, 1);
}

TEST_F(SnowmanScene, TheScenariosBehaviourStartsTheChosenAssembly) {
  SnowmanSceneManager* manager = Load();
  manager->SelectSnowman(1);
  engine::GameObject::Find("Scenario")->GetComponent<engine::Animator>()->SetTrigger("Go");
  // Two frames leave room for both steps: the scenario enters Build and its behaviour raises the
  // trigger, then the assembly's own animator acts on it.
  engine_.RunFrames(2);
  EXPECT_EQ(Construct(1)->CurrentStateName(), "Assemble");
  // Kind 0 must still wait: the behaviour starts the assembly that matches the chosen kind, not
  // both.
  EXPECT_EQ(Construct(0)->CurrentStateName(), "Wait");
}

// Four calls give three warnings, in call order. Hands come too early, kind 5 is beyond the two
// kinds, and builder 7 has no spot. Kind 0 does exist, but with builder 7 chosen it has nowhere to
// stand, so no snowman is made.
TEST_F(SnowmanScene, ChoicesThatNameNothingAreReportedAndChangeNothing) {
  SnowmanSceneManager* manager = Load();
  manager->SetSnowmanHands(0);
  manager->SelectSnowman(5);
  manager->SelectCharacter(7);
  manager->SelectSnowman(0);
  EXPECT_EQ(manager->go(), nullptr);
  EXPECT_EQ(log_.Warnings(), (std::vector<std::string>{
                                 "[SnowmanSceneManager] no snowman with hands has been chosen yet",
                                 "[SnowmanSceneManager] no snowman kind 5",
                                 "[SnowmanSceneManager] no snowman spot for builder 7"}));
}

TEST_F(SnowmanScene, TheBuiltSnowmanGoesUpInTheYardBelow) {
  // Two empty records are enough: the yard needs one per kind, and their fields are filled when a
  // snowman is built.
  Configs::RootConfig::InitializeFrom(
      engine::Json::parse(R"({"snowmansData": {"snowmansDataSave": [{}, {}]}})"), "RootConfig");
  auto* yardObject = engine::GameObject::Create("Yard");
  auto* yard = yardObject->AddComponent<Theme3Data>();
  // The yard's lists are filled after the component is added but before Load runs the first frame,
  // because the yard reads them when it starts.
  yard->snowmanTransforms.push_back(
      engine::GameObject::Create("YardSpot", &yardObject->transform())->handle());
  for (int k = 0; k < 2; ++k) {
    auto* figure =
        engine::GameObject::Create("Figure" + std::to_string(k), &yardObject->transform());
    auto* items = figure->AddComponent<SnomanItemController>();
    for (int h = 0; h < 2; ++h)
      items->snowManHands.push_back(
          engine::GameObject::Create("H", &figure->transform())->handle());
    yard->snowmans.push_back(items);
  }
  SnowmanSceneManager* manager = Load();
  manager->SelectSnowman(1);
  // Choosing the hands is the step that passes the snowman to the yard: kind 1 with hands 1 goes
  // to the single spot, number 0, and the stored list below holds the same three numbers.
  manager->SetSnowmanHands(1);
  EXPECT_EQ(yard->snowmans[1]->transform().parent()->gameObject().name(), "YardSpot");
  EXPECT_TRUE(yard->snowmans[1]->snowManHands[1]->activeSelf());
  EXPECT_EQ(Configs::GamePrefs().GetString(Configs::SnowmansData::kPrefsKey),
            R"([{"kind":1,"hand":1,"spot":0}])");
}

TEST_F(SnowmanScene, SecondManagersAndAssembliesWithoutAStateMachineAreRefused) {
  Load();
  // The manager from Load already holds the static instance, so this one switches itself off. No
  // frame runs before the check: the refusal happens while the component is being added.
  auto* second = engine::GameObject::Create("Other")->AddComponent<SnowmanSceneManager>();
  EXPECT_FALSE(second->enabled());
  // An assembly needs an Animator on its own object; without one it also disables itself as it is
  // added.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<SnowmanController>();
  EXPECT_FALSE(bare->enabled());
  EXPECT_EQ(log_.Warnings(),
            (std::vector<std::string>{"[SnowmanSceneManager] может быть только один",
                                      "[SnowmanController] компонент аниматор не найден!"}));
}

}  // namespace
}  // namespace mission_test
