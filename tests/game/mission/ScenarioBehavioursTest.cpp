// State behaviours of a mission's scenario: the reset between steps, the audio warnings, hints,
// the final stage and completion.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "tests/game/mission/MissionTestSupport.h"

namespace mission_test {
namespace {

// A scenario whose "Step" state carries the behaviour under test; "Next" leaves it.
std::string Scenario(const std::string& behaviour) {
  // Works on a copy of the shared vocabulary, so parameters and the Extra layer stay as the other
  // tests know them.
  std::string text = kMissionController;
  // Must match the Base layer's text in kMissionController character for character. If that text
  // changes, find returns npos and replace throws std::out_of_range.
  const std::string states =
      R"("states": [{"name": "Idle"}, {"name": "Dance"}, {"name": "Jump"}]})";
  // The argument is pasted inside the JSON array, so it may hold several behaviours separated by
  // commas. Idle comes first, ahead of Step.
  text.replace(text.find(states), states.size(),
               R"("states": [{"name": "Idle"},
                  {"name": "Step", "behaviours": [)" +
                   behaviour + R"(],
                   "transitions": [{"to": "Idle", "conditions": [{"parameter": "Lamp"}]}]}]})");
  return text;
}

// Runs one behaviour through its life: Build makes the mission, Enter and Leave move the state
// machine through Step, and Dirty and State set and read the values a reset can touch.
class Behaviours : public MissionTest {
 protected:
  // A fresh mission each time: the first live controller stays the instance.
  void Build(const std::string& behaviour) {
    // Null on the first call, and also after a test has destroyed the mission itself and cleared
    // the pointer.
    if (mission_) {
      engine::GameObject::Destroy(&mission_->gameObject());
      engine_.RunFrame();
    }
    MakeMission(Scenario(behaviour));
    // Lets a reset draw a seed of 1 to 3, which State can tell from the 9 written by Dirty.
    mission_->isUseRandomSeed = true;
    // Settles the state machine without letting time pass, before a test plays Step.
    animator_->Advance(0);
  }
  void Enter() { animator_->Play("Step"); }
  void Leave() {
    // Lamp is the condition of the transition from Step to Idle; the short advance then lets the
    // transition happen and the exit behaviours run.
    animator_->SetBool("Lamp", true);
    animator_->Advance(0.01f);
  }
  // Gives everything the reset can clear a value it would not have after clearing. The scenario
  // step is left alone.
  void Dirty() {
    mission_->Integer_Set("CompleteAction", 3);
    mission_->DraggedElement_SetValue(2);
    mission_->ActionElement_SetValue(2);
    mission_->Trigger_Set("isActionAnyElement");
    mission_->Bool_SetToTrue("isCorrectAction_7");
    // Written straight to the animator, since the mission's own draw would give only 1 to 3.
    animator_->SetInteger("RandomSeed", 9);
  }
  // Packs the values into one line so a row compares with a single check. For example, "3 2 2 any
  // flag seed step 3" means nothing was cleared and the step was set to 3.
  std::string State() {
    return std::to_string(animator_->GetInteger("CompleteAction")) + " " +
           std::to_string(animator_->GetInteger("DraggedElement")) + " " +
           std::to_string(animator_->GetInteger("ActionElement")) + " " +
           (animator_->GetBool("isActionAnyElement") ? "any " : "- ") +
           (animator_->GetBool("isCorrectAction_7") ? "flag " : "- ") +
           (animator_->GetInteger("RandomSeed") == 9 ? "seed" : "new-seed") + " step " +
           std::to_string(mission_->ScenarioStepCount());
  }
};

// The settings are the tail of a JSON object, so each non-empty one begins with a comma. The field
// onEnter tells the test when to look, and after is the text State must return.
struct ResetCase {
  std::string settings;
  bool onEnter;
  std::string after;
};

TEST_F(Behaviours, TheResetClearsWhatItsFlagsSayWhenItsMomentComes) {
  // The rows go from all defaults to single flags. With everything off except the seed only the
  // seed changes, and NextScenarioStep still applies when every reset is off. Without it the step
  // stays 0, because the mission was never started.
  const ResetCase cases[] = {
      {"", false, "0 0 0 - - new-seed step 0"},
      {R"(, "NextScenarioStep": 4)", false, "0 0 0 - - new-seed step 4"},
      {R"(, "isResetAll": false, "isReset_CompleteAction": false, "isReset_DraggedElement": false,
          "isReset_ActionElement": false, "isReset_isActionAnyElement": false,
          "isReset_BooleanActions": false)",
       false, "3 2 2 any flag new-seed step 0"},
      {R"(, "isResetAll": false, "isReset_CompleteAction": false, "isReset_DraggedElement": false,
          "isReset_ActionElement": false, "isReset_isActionAnyElement": false,
          "isReset_BooleanActions": false, "isReset_RandomSeed": false, "NextScenarioStep": 3)",
       false, "3 2 2 any flag seed step 3"},
      {R"(, "isResetAll": false, "isReset_DraggedElement": false, "isReset_ActionElement": false,
          "isReset_isActionAnyElement": false, "isReset_BooleanActions": false,
          "isReset_RandomSeed": false)",
       false, "0 2 2 any flag seed step 0"},
      {R"(, "activateOnExit": false, "isReset_RandomSeed": false)", true, "0 0 0 - - seed step 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settings);
    Build(R"({"type": "AnimatorResetParameter")" + c.settings + "}");
    Dirty();
    Enter();
    if (!c.onEnter) {
      EXPECT_EQ(animator_->GetInteger("CompleteAction"), 3) << "nothing yet on entering";
      // Fills the values again, so that what is read after leaving is the work of the exit alone.
      Dirty();
      Leave();
    }
    EXPECT_EQ(State(), c.after);
  }
}

TEST_F(Behaviours, PlayAudioWarnsWithoutAControllerOrAnythingToPlay) {
  Build(R"({"type": "AnimatorPlayAudio", "isPlayOnEnter": true})");
  Enter();
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{"AnimatorPlayAudio.PlayAudio() Не указан аудио файл"});
  // Emptied so that the next check sees only the warnings of the second behaviour.
  log_.sink().Clear();

  // A music behaviour with only a voice key looks nothing up: no warning, nothing played.
  Build(R"({"type": "AnimatorPlayAudio", "isPlayOnEnter": true, "audioType": "Music",
            "voiceKey": "t1_tidy_step1"})");
  Enter();
  EXPECT_TRUE(log_.Warnings().empty());

  engine::GameObject::Destroy(&mission_->gameObject());
  // The object is destroyed, so the fixture's pointer must not be used by a later Build.
  mission_ = nullptr;
  engine_.RunFrame();
  // This object has an Animator but no mission controller, and the only mission is gone, so the
  // behaviour has none to find.
  auto* lone = engine::GameObject::Create("Lone");
  auto* a = lone->AddComponent<engine::Animator>();
  engine_.RunFrame();
  a->SetController(Controller(Scenario(R"({"type": "AnimatorPlayAudio", "isPlayOnEnter": true})")));
  a->Play("Step");
  EXPECT_EQ(log_.Warnings(),
            std::vector<std::string>{
                "AnimatorPlayAudio.PlayAudio() Не найден MissionAnimatorController"});
}

TEST_F(Behaviours, AHintIsOnExactlyWhileItsStateIsActive) {
  Build(R"({"type": "PlaySpecificAction", "m_UniqueHintIdex": 5})");
  int raised = 0;
  int id = MissionAnimatorController::OnHintActivation().Add([&] { ++raised; });
  Enter();
  EXPECT_EQ(mission_->CurrentHintIndex(), 5);
  Leave();
  EXPECT_EQ(mission_->CurrentHintIndex(), 0);
  // Only entering announces the hint. Leaving sets the index back to 0, which raises nothing.
  EXPECT_EQ(raised, 1);
  // Removed by hand because the listener captures a local. An ASSERT above this line could return
  // early and leave it registered.
  MissionAnimatorController::OnHintActivation().Remove(id);
}

TEST_F(Behaviours, ASpecificActionSetsItsFlagAndInteger) {
  Build(R"({"type": "AnimatorSpecificAction", "CharacterFreePlayAccess": true,
            "CorrectActionName": "isCorrectAction_8", "integerParameterName": "CompleteAction",
            "integerParameterValue": 5})");
  std::vector<int> heard;
  int id =
      MissionAnimatorController::OnCompleteActionChange().Add([&](int v) { heard.push_back(v); });
  Enter();
  EXPECT_TRUE(mission_->characterFreePlayAccess);
  EXPECT_TRUE(mission_->GetBool("isCorrectAction_8"));
  // The written integer is CompleteAction, so its change event must fire, once and with the value
  // 5.
  EXPECT_EQ(heard, std::vector<int>{5});
  MissionAnimatorController::OnCompleteActionChange().Remove(id);
}

TEST_F(Behaviours, FinalStageAndCompletionRaiseTheirEventsInOrder) {
  // All three behaviours sit on one state. The first two act on entry in the order they are
  // listed, and the third waits for the exit.
  Build(R"({"type": "AnimatorMissionFinalStage"}, {"type": "AnimatorMissionComplete"},
           {"type": "AnimatorStateEvent", "onStateEvent": "OnShowADS"})");
  WatchBus();
  mission_->Mission_Start();
  // Drops what the start itself raised, so the list below holds only the events of entering.
  raised_.clear();
  Enter();
  EXPECT_EQ(raised_, (std::vector<std::string>{"EventsGameState.OnMissionFinalStage",
                                               "EventsButtons.OnMissionComplete"}));
  EXPECT_FALSE(animator_->GetBool("isMissionStart"));
  Leave();  // the state event's default moment is the exit
  EXPECT_EQ(raised_.back(), "EventsGameState.OnShowADS");
}

}  // namespace
}  // namespace mission_test
