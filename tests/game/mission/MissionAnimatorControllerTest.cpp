// The mission controller: start without the application, steps and their events, the parameter
// vocabulary, random seeds and clips, hints, completion and abort.
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// Adds a listener to a static event for the length of a test.
template <class... Args>
class Subscription {
 public:
  // The id returned by Add is kept so that the destructor takes off this one listener and leaves
  // others on the same event alone.
  Subscription(engine::Event<Args...>& event, std::function<void(Args...)> fn)
      : event_(event), id_(event.Add(std::move(fn))) {}
  // The events are static and outlive a test, while the listeners capture locals by reference.
  // Without this removal a later raise would call into variables that no longer exist.
  ~Subscription() { event_.Remove(id_); }

 private:
  // Held by reference, so the event must outlive the subscription, as the static events of the
  // controller do.
  engine::Event<Args...>& event_;
  int id_;
};

class MissionController : public MissionTest {
 protected:
  // A container of n character variants below the mission.
  engine::GameObject* Characters(int n) {
    auto* group = engine::GameObject::Create("Characters");
    // Children are appended in order, so the child index equals the variant number, which is what
    // tChar selects.
    for (int i = 0; i < n; ++i)
      engine::GameObject::Create("Variant" + std::to_string(i), &group->transform());
    return group;
  }
  // Reads each child's own active flag in child order, so the result can be compared directly with
  // a row such as {false, true, false}.
  std::vector<bool> Shown(engine::GameObject* group) {
    std::vector<bool> shown;
    for (int i = 0; i < group->transform().childCount(); ++i)
      shown.push_back(group->transform().GetChild(i)->gameObject().activeSelf());
    return shown;
  }
};

// One start from scene settings. A tScenStep other than 0 is the starting step; with 0 the mission
// starts at firstScenarioStep. So 4 and 1 give 4, while 0 and 10 give 10.
struct StandaloneCase {
  int tScenStep, firstScenarioStep, tChar;
  int expectedStep;
  // One entry for each of the three variants the test creates, in child order.
  std::vector<bool> expectedShown;
};

TEST_F(MissionController, StartsOnItsOwnWithTheSceneStepAndCharacter) {
  const StandaloneCase cases[] = {
      {0, 1, 0, 1, {true, false, false}},
      {4, 1, 2, 4, {false, false, true}},
      {0, 10, 1, 10, {false, true, false}},
      {0, 1, -1, 1, {true, true, true}},  // -1: every character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("tScenStep " + std::to_string(c.tScenStep) + " tChar " + std::to_string(c.tChar));
    auto* mission = MakeMission();
    auto* group = Characters(3);
    mission->characters = group;
    mission->tScenStep = c.tScenStep;
    mission->firstScenarioStep = c.firstScenarioStep;
    mission->tChar = c.tChar;
    // Has to come before Mission_Start, since only raises after this point are recorded. The
    // expected list has a single entry, so the start may announce the character only once.
    WatchBus();
    mission->Mission_Start();
    EXPECT_EQ(mission->ScenarioStepCount(), c.expectedStep);
    EXPECT_EQ(animator_->GetInteger("ScenarioStep"), c.expectedStep);
    EXPECT_TRUE(animator_->GetBool("isMissionStart"));
    // The index is reported as it was set, so -1 stays -1 even though it shows all three variants.
    EXPECT_EQ(mission->ActiveCharacterIndex(), c.tChar);
    EXPECT_EQ(Shown(group), c.expectedShown);
    EXPECT_EQ(raised_, std::vector<std::string>{"EventsGameState.OnChangeActivateCharacter"});
    // The record belongs to the fixture and would otherwise carry this row's event into the next
    // one.
    raised_.clear();
    // The first live controller stays the instance, so each row removes its mission and runs a
    // frame to finish the removal before the next row builds another.
    engine::GameObject::Destroy(&mission->gameObject());
    engine::GameObject::Destroy(group);
    engine_.RunFrame();
  }
}

TEST_F(MissionController, TheCommandLineStartOverridesTheSceneSettings) {
  // Set before the mission starts. The fixture's constructor puts both values back to -1, so they
  // do not leak into other tests.
  MissionAnimatorController::SetStandaloneStart(5, 3);
  auto* mission = MakeMission();
  mission->Mission_Start();
  EXPECT_EQ(mission->ScenarioStepCount(), 5);
  // No character container is assigned here, yet the index from the command line is still taken
  // over and reported.
  EXPECT_EQ(mission->ActiveCharacterIndex(), 3);
}

TEST_F(MissionController, TheFirstLiveControllerIsTheInstanceUntilItsObjectGoes) {
  auto* first = MakeMission();
  // Created while the first is alive, so it must not take over as the instance.
  auto* second = MakeMission(kMissionController, "Other");
  EXPECT_EQ(MissionAnimatorController::Instance(), first);
  engine::GameObject::Destroy(&first->gameObject());
  engine_.RunFrame();
  // The second controller is still alive but is not promoted: losing the instance leaves none
  // until another controller is created.
  EXPECT_EQ(MissionAnimatorController::Instance(), nullptr);
  auto* third = MakeMission(kMissionController, "Next");
  EXPECT_EQ(MissionAnimatorController::Instance(), third);
  (void)second;
}

TEST_F(MissionController, RandomSeedIsOneToThreeOnlyWhenTheSceneUsesIt) {
  // A fixed seed makes the draws below the same on every run.
  engine::Random::Seed(11);
  auto* mission = MakeMission();
  mission->Mission_Start();
  mission->GenerateRandomSeed();
  // The parameter's default of 9 lies outside the drawn range of 1 to 3, so an unwanted draw could
  // not pass for the untouched value.
  EXPECT_EQ(animator_->GetInteger("RandomSeed"), 9) << "the authored default stays";

  mission->isUseRandomSeed = true;
  std::set<int> seen;
  // The start must draw a seed by itself. If it left the 9 in place, the 9 would enter the set and
  // the final comparison would fail.
  mission->Mission_Start();
  seen.insert(animator_->GetInteger("RandomSeed"));
  // With three possible values, 200 draws make missing one of them practically impossible, and a
  // value outside 1 to 3 would show up as an extra element.
  for (int i = 0; i < 200; ++i) {
    mission->GenerateRandomSeed();
    seen.insert(animator_->GetInteger("RandomSeed"));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(MissionController, EveryStepWriteRaisesBothEventsInOrderEvenForTheSameStep) {
  auto* mission = MakeMission();
  std::vector<std::string> heard;
  // Both listeners write to the same list, which is what makes the order between the two events
  // visible.
  Subscription<int> withIndex(MissionAnimatorController::OnScenarioStepChangeWithIndex(),
                              [&](int step) { heard.push_back("index " + std::to_string(step)); });
  Subscription<> plain(MissionAnimatorController::OnScenarioStepChange(),
                       [&] { heard.push_back("change"); });
  mission->ScenarioStep_SetValue(3);
  // Writing the step that is already set must still raise both events, so listeners may not take a
  // raise as proof that the number changed.
  mission->ScenarioStep_SetValue(3);
  mission->ScenarioStep_Increase();
  mission->ScenarioStep_Reset();
  // Four writes give eight entries, the one with the index first each time. Increase goes from 3
  // to 4, and reset counts as a write of 0.
  EXPECT_EQ(heard, (std::vector<std::string>{"index 3", "change", "index 3", "change", "index 4",
                                             "change", "index 0", "change"}));
  EXPECT_EQ(animator_->GetInteger("ScenarioStep"), 0);
}

// One write on a new mission, the value its parameter holds afterwards, and the CompleteAction
// events it raised on the way.
struct WriteCase {
  const char* what;
  std::function<void(MissionAnimatorController&)> write;
  // Read back with GetParameterValue, which answers 0 for a name the state machine does not
  // declare; the last row relies on that.
  const char* parameter;
  int expected;
  std::vector<int> events;  // OnCompleteActionChange values
};

TEST_F(MissionController, IntegerWritesAndTheCompleteActionEvent) {
  // Only CompleteAction has a change event, so the rows for other parameters expect an empty list
  // even though their value changes.
  const WriteCase cases[] = {
      {"set CompleteAction",
       [](auto& m) { m.Integer_Set("CompleteAction", 5); },
       "CompleteAction",
       5,
       {5}},
      {"increase twice",
       [](auto& m) {
         // Each increase raises its own event with the new value, not the difference: 0 becomes 1,
         // then 2, so the list is 1, 2.
         m.Integer_Increase("CompleteAction");
         m.Integer_Increase("CompleteAction");
       },
       "CompleteAction",
       2,
       {1, 2}},
      {"decrease",
       [](auto& m) { m.Integer_Decrease("CompleteAction"); },
       "CompleteAction",
       -1,
       {-1}},
      {"reset",
       [](auto& m) {
         // Setting 3 first shows that the reset really changes the value, and that it raises an
         // event with 0.
         m.Integer_Set("CompleteAction", 3);
         m.Integer_Reset("CompleteAction");
       },
       "CompleteAction",
       0,
       {3, 0}},
      {"another integer", [](auto& m) { m.Integer_Set("Score", 4); }, "Score", 4, {}},
      {"dragged element", [](auto& m) { m.DraggedElement_SetValue(7); }, "DraggedElement", 7, {}},
      {"action element", [](auto& m) { m.ActionElement_SetValue(8); }, "ActionElement", 8, {}},
      {"television show",
       [](auto& m) { m.Set_TVShowIndex_HomeTelevision(2); },
       "TVShowIndex",
       2,
       {}},
      {"undeclared", [](auto& m) { m.Integer_Set("Nothing", 4); }, "Nothing", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Missions of earlier rows stay alive, so from the second row on this one is not the instance.
    // The writes go to it directly, so that does not matter here.
    auto* mission = MakeMission();
    // Declared before the subscription so that it is destroyed after it, and the listener never
    // outlives the list it writes to.
    std::vector<int> heard;
    Subscription<int> sub(MissionAnimatorController::OnCompleteActionChange(),
                          [&](int v) { heard.push_back(v); });
    c.write(*mission);
    EXPECT_EQ(mission->GetParameterValue(c.parameter), c.expected);
    EXPECT_EQ(heard, c.events);
  }
}

TEST_F(MissionController, ClearingBoolsSparesOnlyTheMissionStart) {
  auto* mission = MakeMission();
  mission->Mission_Start();
  // Together with isMissionStart these are all the bools the test state machine declares, so
  // nothing that should be cleared is left out.
  for (const char* name : {"isCorrectAction_7", "isCorrectAction_8", "Lamp"})
    mission->Bool_SetToTrue(name);
  mission->Bool_SetAllToFalse();
  for (const char* name : {"isCorrectAction_7", "isCorrectAction_8", "Lamp"})
    EXPECT_FALSE(mission->GetBool(name)) << name;
  EXPECT_TRUE(mission->GetBool("isMissionStart"));
}

TEST_F(MissionController, DraggedElementTellsWhetherSomethingIsHeld) {
  auto* mission = MakeMission();
  EXPECT_FALSE(mission->IsDraggedElement());
  mission->DraggedElement_SetValue(3);
  EXPECT_TRUE(mission->IsDraggedElement());
  // The value 0 stands for nothing held; the 3 above counts as a held element.
  mission->DraggedElement_SetValue(0);
  EXPECT_FALSE(mission->IsDraggedElement());
}

TEST_F(MissionController, RandomClipsPlayTheirStatesAndTheLastRemovalDropsThePool) {
  auto* mission = MakeMission();
  auto dance = std::make_shared<engine::AnimationClip>();
  // The clip's name selects the state to play, so it has to match a state of the Base layer.
  dance->name = "Dance";
  auto jump = std::make_shared<engine::AnimationClip>();
  jump->name = "Jump";
  mission->RandomClip_Play();  // no pool: nothing
  EXPECT_EQ(animator_->CurrentStateName(), "");

  mission->RandomClip_Add(dance);
  // With a single clip in the pool the random choice has only one outcome, which keeps the check
  // exact.
  mission->RandomClip_Play();
  EXPECT_EQ(animator_->CurrentStateName(), "Dance");
  mission->RandomClip_Add(jump);
  // Leaves Jump as the only clip, so a play that still reached Dance would be noticed.
  mission->RandomClip_Remove(dance);
  mission->RandomClip_Play();
  EXPECT_EQ(animator_->CurrentStateName(), "Jump");
  mission->RandomClip_Remove(dance);  // not in the pool: nothing
  ASSERT_TRUE(mission->animationClipList());
  mission->RandomClip_Remove(jump);
  // Removing the last clip drops the list itself rather than leaving an empty one.
  EXPECT_FALSE(mission->animationClipList());
  // Moves away from Jump first; otherwise a play from a stale pool would end in the same state and
  // go unnoticed.
  mission->StartAnimation("Idle");
  mission->RandomClip_Play();
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(MissionController, HintsAnnounceOnlyPositiveIndices) {
  auto* mission = MakeMission();
  int raised = 0;
  Subscription<> sub(MissionAnimatorController::OnHintActivation(), [&] { ++raised; });
  mission->ActivateHintByIndex(4);
  EXPECT_EQ(mission->CurrentHintIndex(), 4);
  // Index 0 is stored but not announced, so the count stays at the one raise made for 4.
  mission->ActivateHintByIndex(0);
  EXPECT_EQ(mission->CurrentHintIndex(), 0);
  EXPECT_EQ(raised, 1);
}

TEST_F(MissionController, TheBusStartsAbortsAndHearsTheCompletion) {
  auto* mission = MakeMission();
  // Mission_Start is not called here: the controller listens to this event and starts itself, at
  // step 1.
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnLoadingMissionComplete);
  EXPECT_TRUE(animator_->GetBool("isMissionStart"));
  EXPECT_EQ(mission->ScenarioStepCount(), 1);

  bool startClearedFirst = false;
  WatchBus();
  // Takes the place of the recording observer that WatchBus set for this family. It samples the
  // flag at the moment of the raise, because a check after Mission_Complete could not tell which
  // came first.
  EventManager::EventsButtons::SetObserver([&](CoreLibrary::EventButtons e) {
    if (e == CoreLibrary::EventButtons::OnMissionComplete)
      startClearedFirst = !animator_->GetBool("isMissionStart");
  });
  mission->Mission_Complete();
  EXPECT_TRUE(startClearedFirst);

  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
  EXPECT_TRUE(animator_->GetBool("MissionAbort"));

  // A disabled controller no longer listens.
  mission->SetEnabled(false);
  // The trigger is still set from the abort above, as no transition consumes it. Without this
  // reset the last check would see the old value.
  animator_->ResetTrigger("MissionAbort");
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnAbortMission);
  EXPECT_FALSE(animator_->GetBool("MissionAbort"));
}

TEST_F(MissionController, OperationsAreReachableByName) {
  auto* mission = MakeMission();
  // The fixture's constructor has registered the game types, which the lookup by name depends on.
  auto& registry = engine::TypeRegistry::Global();
  EXPECT_TRUE(registry.Call(*mission, "ScenarioStep_SetValue", engine::Value::Int(6)));
  EXPECT_TRUE(registry.Call(*mission, "Bool_SetToTrue", engine::Value::Text("Lamp")));
  EXPECT_TRUE(registry.Call(*mission, "Trigger_Set", engine::Value::Text("isActionAnyElement")));
  EXPECT_TRUE(registry.Call(*mission, "Layer_SetWeightToZero", engine::Value::Text("Extra")));
  EXPECT_EQ(mission->ScenarioStepCount(), 6);
  EXPECT_TRUE(mission->GetBool("Lamp"));
  EXPECT_TRUE(animator_->GetBool("isActionAnyElement"));
  // Layer 1 is Extra, the second layer of the test state machine; the call above addressed it by
  // name.
  EXPECT_FLOAT_EQ(animator_->GetLayerWeight(1), 0);
  EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace mission_test
