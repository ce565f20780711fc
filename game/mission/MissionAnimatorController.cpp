/*
 * Runs a mission scene by writing parameters of the Animator on its own object, and raises static
 * events when the step, the completed action or the hint changes. With a GameManager present, the
 * loading-complete event leads through PreloadAdvertisement to Mission_Start; without one, OnStart
 * calls Mission_Start itself. Step changes go through SetScenarioStep, which drops the old
 * instruction, stores the step, writes the animator and then tells the listeners. OnUpdate feeds
 * the reminder only while isMissionStart is true, so that animator flag links the lifecycle calls
 * to the reminder.
 */
#include "game/mission/MissionAnimatorController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/configs/GameSettings.h"
#include "game/configs/RootConfig.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/foundation/Probabilities.h"
#include "game/services/AdvertisementsManager.h"

namespace {
// Parameter names of the controller's own; the shared ones are public constants.
constexpr const char* AnimatorParameterIsMissionStart = "isMissionStart";
constexpr const char* AnimatorParameterScenarioStep = "ScenarioStep";
constexpr const char* AnimatorParameterDraggedElement = "DraggedElement";
constexpr const char* AnimatorParameterRandomSeed = "RandomSeed";
constexpr const char* AnimatorParameterTVShowIndex = "TVShowIndex";
constexpr const char* AnimatorParameterMissionAbort = "MissionAbort";

// Resolved once: every write of the fixed names goes by id.
const int kIsMissionStart = engine::Animator::StringToHash(AnimatorParameterIsMissionStart);
const int kScenarioStep = engine::Animator::StringToHash(AnimatorParameterScenarioStep);
const int kDraggedElement = engine::Animator::StringToHash(AnimatorParameterDraggedElement);
const int kActionElement =
    engine::Animator::StringToHash(MissionAnimatorController::AnimatorParameterActionElement);
const int kRandomSeed = engine::Animator::StringToHash(AnimatorParameterRandomSeed);
const int kTVShowIndex = engine::Animator::StringToHash(AnimatorParameterTVShowIndex);
const int kMissionAbort = engine::Animator::StringToHash(AnimatorParameterMissionAbort);
}  // namespace

void MissionAnimatorController::Describe(engine::TypeBuilder<MissionAnimatorController>& b) {
  using M = MissionAnimatorController;
  b.Field("firstScenarioStep", &M::firstScenarioStep)
      .Field("isUseRandomSeed", &M::isUseRandomSeed)
      .Field("characters", &M::characters)
      .Field("spineCharactersStates", &M::spineCharactersStates)
      .Field("tScenStep", &M::tScenStep)
      .Field("tChar", &M::tChar)
      .Field("reminderDelay", &M::reminderDelay);
  // Clip events and scene action lists find an operation by the string given here, so renaming one
  // breaks the scene data that uses it. Each listed operation takes at most one argument;
  // Integer_Set and PlayAudioWithDelay, which need more, are not in the list.
  b.Op("PreloadAdvertisement", &M::PreloadAdvertisement)
      .Op("Mission_Start", &M::Mission_Start)
      .Op("Mission_Complete", &M::Mission_Complete)
      .Op("Mission_Abort", &M::Mission_Abort)
      .Op("ScenarioStep_Increase", &M::ScenarioStep_Increase)
      .Op("ScenarioStep_SetValue", &M::ScenarioStep_SetValue)
      .Op("ScenarioStep_Reset", &M::ScenarioStep_Reset)
      .Op("Bool_SetToTrue", &M::Bool_SetToTrue)
      .Op("Bool_SetToFalse", &M::Bool_SetToFalse)
      .Op("Bool_SetAllToFalse", &M::Bool_SetAllToFalse)
      .Op("Integer_Increase", &M::Integer_Increase)
      .Op("Integer_Decrease", &M::Integer_Decrease)
      .Op("Integer_Reset", &M::Integer_Reset)
      .Op("Trigger_Set", &M::Trigger_Set)
      .Op("Trigger_Reset", &M::Trigger_Reset)
      .Op("StartAnimation", &M::StartAnimation)
      .Op("Layer_SetWeightToZero", &M::Layer_SetWeightToZero)
      .Op("DraggedElement_SetValue", &M::DraggedElement_SetValue)
      .Op("ActionElement_SetValue", &M::ActionElement_SetValue)
      .Op("Set_TVShowIndex_HomeTelevision", &M::Set_TVShowIndex_HomeTelevision)
      .Op("GenerateRandomSeed", &M::GenerateRandomSeed)
      .Op("RandomClip_Add", &M::RandomClip_Add)
      .Op("RandomClip_Play", &M::RandomClip_Play)
      .Op("RandomClip_Remove", &M::RandomClip_Remove)
      .Op("RandomClip_RemoveAll", &M::RandomClip_RemoveAll)
      .Op("ActivateHintByIndex", &M::ActivateHintByIndex)
      .Op("PlayAudio_Music", &M::PlayAudio_Music)
      .Op("PlayAudio_Voice", &M::PlayAudio_Voice)
      .Op("PlayAudio_Sound", &M::PlayAudio_Sound)
      .Op("PlayAudio_VoiceCorrectAction", &M::PlayAudio_VoiceCorrectAction)
      .Op("PlayAudio_VoiceWrongAction", &M::PlayAudio_VoiceWrongAction)
      .Op("PlayAudio_FinishAction", &M::PlayAudio_FinishAction)
      .Op("PlayAudio_FinishScene", &M::PlayAudio_FinishScene)
      .Op("StopAudio_Music", &M::StopAudio_Music)
      .Op("PlayAudio_Instruction", &M::PlayAudio_Instruction)
      .Op("Instruction_Forget", &M::Instruction_Forget)
      .Op("ActivateCharacters", &M::ActivateCharacters)
      .Op("ActivateAllCharacters", &M::ActivateAllCharacters)
      .Op("Spine_PlayCharacterState", &M::Spine_PlayCharacterState)
      .Op("Spine_FlipAnimation", &M::Spine_FlipAnimation)
      .Op("Spine_SetLayer", &M::Spine_SetLayer);
}

void MissionAnimatorController::SetStandaloneStart(int scenarioStep, int characterIndex) {
  standaloneStep_ = scenarioStep;
  standaloneCharacter_ = characterIndex;
}

// The four events are function statics: created on first use, shared by every controller and alive
// after a scene is unloaded. A listener with a shorter life has to unsubscribe itself.
engine::Event<int>& MissionAnimatorController::OnCompleteActionChange() {
  static engine::Event<int> event;
  return event;
}
engine::Event<>& MissionAnimatorController::OnHintActivation() {
  static engine::Event<> event;
  return event;
}
engine::Event<int>& MissionAnimatorController::OnScenarioStepChangeWithIndex() {
  static engine::Event<int> event;
  return event;
}
engine::Event<>& MissionAnimatorController::OnScenarioStepChange() {
  static engine::Event<> event;
  return event;
}

void MissionAnimatorController::OnCreate() {
  // A second controller in the scene runs its own animator but is not the scene's instance.
  ClaimInstance("", GameFoundation::Duplicate::Stay);
  animator_ = GetComponent<engine::Animator>();
  if (!animator_)
    engine::Log::Error("MissionAnimatorController on '" + gameObject().name() +
                           "' has no Animator on its object: the scenario cannot run",
                       &gameObject());
  // Step 0 does not override, because a tScenStep of 0 means "use firstScenarioStep" in
  // Mission_Start. Character 0 is a valid index, hence the different comparison below.
  if (standaloneStep_ > 0) tScenStep = standaloneStep_;
  if (standaloneCharacter_ >= 0) tChar = standaloneCharacter_;
}

void MissionAnimatorController::OnStart() {
  // With the application running, the start comes from the loading event instead, and starting
  // here as well would run Mission_Start twice. A duplicate controller does not start itself
  // either.
  if (Main::GameManager::Instance() || !IsInstance()) return;
  // On its own (an author's run, or a test) nobody announces the loaded mission: it starts
  // itself, with the catalogue loaded for its voices and sounds.
  if (!Configs::RootConfig::Instance()) Configs::RootConfig::Initialize();
  engine::Log::Info("MissionAnimatorController: the mission scene runs on its own from step " +
                        std::to_string(tScenStep == 0 ? firstScenarioStep : tScenStep),
                    &gameObject());
  Mission_Start();
}

// Pairs with OnDisable, which clears both subscriptions, so switching the component off and on
// again does not register the handlers twice.
void MissionAnimatorController::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventButtons::OnLoadingMissionComplete, this,
                        &MissionAnimatorController::PreloadAdvertisement);
  subscriptions_.Listen(CoreLibrary::EventButtons::OnAbortMission, this,
                        &MissionAnimatorController::Mission_Abort);
}

// Any pointer pressed counts as the child doing something, a drag in progress included.
void MissionAnimatorController::OnUpdate() {
  auto* a = animator_.Get();
  // Before Mission_Start and after Mission_Complete the flag is false, so the idle clock stands
  // still outside the mission.
  if (!a || !a->GetBool(kIsMissionStart)) return;
  // Copied every frame so that a change to reminderDelay during play takes effect at once.
  reminder_.SetDelay(reminderDelay);
  const bool acted = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
  if (Clip clip = reminder_.Tick(engine().time().deltaTime(), acted, IsVoicePlaying())) {
    engine::Log::Info("MissionAnimatorController: the child did nothing for " +
                          std::to_string(static_cast<int>(reminderDelay)) +
                          " s; the step's instruction is said again",
                      &gameObject());
    // Played as a plain voice line: the reminder still holds the clip and Tick has already
    // restarted the wait, so it need not be remembered again.
    PlayAudio_Voice(clip);
  }
}

void MissionAnimatorController::OnDisable() { subscriptions_.Clear(); }

// --- Lifecycle -----------------------------------------------------------------------------

void MissionAnimatorController::PreloadAdvertisement() {
  // With advertisements blocked nothing would call back, so the mission starts directly. Otherwise
  // the start waits for the advertisement's callback.
  if (Configs::GameSettings::AdvertisementBlocked) {
    Mission_Start();
    return;
  }
  engine::Handle<MissionAnimatorController> self(this);
  Main::AdvertisementsManager::ShowInterstitial([self] {
    // The scene may have been unloaded while the advertisement was up.
    if (auto* controller = self.Get()) controller->Mission_Start();
  });
}

// Raises the start flag, sets up the characters, and only then enters the first step, so step
// listeners run with both already done. The reminder is cleared on the way, inside
// SetScenarioStep.
void MissionAnimatorController::Mission_Start() {
  if (auto* a = animator_.Get()) a->SetBool(kIsMissionStart, true);
  ActivateCharacters();
  if (tScenStep == 0) tScenStep = firstScenarioStep;
  // Under the application tScenStep is ignored. With firstScenarioStep 10 and tScenStep 13, a
  // standalone scene begins at 13, while one run by the GameManager begins at 10.
  SetScenarioStep(Main::GameManager::Instance() ? firstScenarioStep : tScenStep);
  // The step events have already run by now, so a step listener that reads RandomSeed still sees
  // the value from before this start.
  if (isUseRandomSeed)
    if (auto* a = animator_.Get())
      a->SetInteger(kRandomSeed, GameFoundation::Probabilities::GetRndBetween(1, 4));
  characterFreePlayAccess = false;
}

void MissionAnimatorController::Mission_Complete() {
  // The reminder is emptied and the flag lowered before the event goes out, so its handlers find
  // the mission already ended.
  reminder_.Forget();
  if (auto* a = animator_.Get()) a->SetBool(kIsMissionStart, false);
  EventManager::EventsButtons::TriggerEvent(CoreLibrary::EventButtons::OnMissionComplete);
}

// Leaves isMissionStart as it is and raises no completion event; the animator reacts to the
// trigger. Forgetting the instruction is what keeps OnUpdate quiet after an abort.
void MissionAnimatorController::Mission_Abort() {
  reminder_.Forget();
  if (auto* a = animator_.Get()) a->SetTrigger(kMissionAbort);
}

// --- Steps ---------------------------------------------------------------------------------

void MissionAnimatorController::SetScenarioStep(int step) {
  // A new step gives its own instruction; the last one's no longer applies.
  reminder_.Forget();
  // The order matters. The reminder is emptied first because a listener may play the new step's
  // instruction during Invoke, and forgetting afterwards would erase it. The count and the
  // animator are updated before the events, so listeners that read either one see the new step.
  scenarioStepCount_ = step;
  if (auto* a = animator_.Get()) a->SetInteger(kScenarioStep, scenarioStepCount_);
  if (!OnScenarioStepChangeWithIndex().empty())
    OnScenarioStepChangeWithIndex().Invoke(scenarioStepCount_);
  if (!OnScenarioStepChange().empty()) OnScenarioStepChange().Invoke();
}

// Counts from the last step set here, not from the animator's parameter, so it works without an
// animator too. After a start at step 10 the first call gives 11.
void MissionAnimatorController::ScenarioStep_Increase() { SetScenarioStep(scenarioStepCount_ + 1); }
void MissionAnimatorController::ScenarioStep_SetValue(int value) { SetScenarioStep(value); }
// Goes to step 0, not to firstScenarioStep, and raises the step events like any other change.
void MissionAnimatorController::ScenarioStep_Reset() { SetScenarioStep(0); }

// --- Parameters ----------------------------------------------------------------------------

bool MissionAnimatorController::IsDraggedElement() const {
  auto* a = animator_.Get();
  // Zero and negative values both mean that no element is being dragged.
  return a && a->GetInteger(kDraggedElement) > 0;
}

void MissionAnimatorController::Bool_SetToTrue(const std::string& parameter_name) {
  if (auto* a = animator_.Get()) a->SetBool(parameter_name, true);
}

void MissionAnimatorController::Bool_SetToFalse(const std::string& parameter_name) {
  if (auto* a = animator_.Get()) a->SetBool(parameter_name, false);
}

// Returns false without an animator, which a caller cannot tell from a parameter that is false.
bool MissionAnimatorController::GetBool(const std::string& parameter_name) const {
  auto* a = animator_.Get();
  return a && a->GetBool(parameter_name);
}

void MissionAnimatorController::Bool_SetAllToFalse() {
  auto* a = animator_.Get();
  if (!a) return;
  // isMissionStart is spared because clearing it would tell the animator the mission is over and
  // stop the reminder in OnUpdate.
  for (const std::string& name : a->ParameterNames(engine::AnimatorParameterType::Bool))
    if (name != AnimatorParameterIsMissionStart) a->SetBool(name, false);
}

// The generic integer operations all write through here, so none of them can change CompleteAction
// without telling its listeners. The event is raised even if the value stays the same or there is
// no animator.
void MissionAnimatorController::SetParameter(const std::string& name, int value) {
  if (auto* a = animator_.Get()) a->SetInteger(name, value);
  if (name == AnimatorParameterCompleteAction) OnCompleteActionChange().Invoke(value);
}

void MissionAnimatorController::Integer_Increase(const std::string& parameter_name) {
  // Reads the current value and writes the next: a CompleteAction of 2 becomes 3, and listeners
  // receive 3. There is no upper limit, nor a lower one in Integer_Decrease, which can go below
  // zero.
  SetParameter(parameter_name, GetParameterValue(parameter_name) + 1);
}

void MissionAnimatorController::Integer_Decrease(const std::string& parameter_name) {
  SetParameter(parameter_name, GetParameterValue(parameter_name) - 1);
}

void MissionAnimatorController::Integer_Reset(const std::string& parameter_name) {
  SetParameter(parameter_name, 0);
}

void MissionAnimatorController::Integer_Set(const std::string& parameter_name,
                                            int parameter_value) {
  SetParameter(parameter_name, parameter_value);
}

int MissionAnimatorController::GetParameterValue(const std::string& parameter_name) const {
  auto* a = animator_.Get();
  // Without an animator each read gives 0, so repeated increases would each report 1.
  return a ? a->GetInteger(parameter_name) : 0;
}

void MissionAnimatorController::Trigger_Set(const std::string& parameter_name) {
  if (auto* a = animator_.Get()) a->SetTrigger(parameter_name);
}

void MissionAnimatorController::Trigger_Reset(const std::string& parameter_name) {
  if (auto* a = animator_.Get()) a->ResetTrigger(parameter_name);
}

void MissionAnimatorController::StartAnimation(const std::string& name) {
  if (auto* a = animator_.Get()) a->Play(name);
}

void MissionAnimatorController::Layer_SetWeightToZero(const std::string& layer) {
  if (auto* a = animator_.Get()) a->SetLayerWeight(layer, 0.0f);
}

void MissionAnimatorController::DraggedElement_SetValue(int value) {
  // The fixed-name setters write by id and bypass SetParameter, so they raise no event.
  if (auto* a = animator_.Get()) a->SetInteger(kDraggedElement, value);
}

void MissionAnimatorController::ActionElement_SetValue(int value) {
  if (auto* a = animator_.Get()) a->SetInteger(kActionElement, value);
}

void MissionAnimatorController::Set_TVShowIndex_HomeTelevision(int index) {
  if (auto* a = animator_.Get()) a->SetInteger(kTVShowIndex, index);
}

void MissionAnimatorController::GenerateRandomSeed() {
  // Scenes that do not use the seed may still call this from a clip event; it then changes
  // nothing.
  if (!isUseRandomSeed) return;
  if (auto* a = animator_.Get())
    a->SetInteger(kRandomSeed, GameFoundation::Probabilities::GetRndBetween(1, 4));
}

// --- Random clips --------------------------------------------------------------------------

void MissionAnimatorController::RandomClip_Add(const AnimationClipRef& clip) {
  // The list exists only while it holds clips: it is created by the first addition and dropped
  // when the last clip is removed. Adding a clip twice doubles its chance of being drawn.
  if (!animationClipList_) animationClipList_.emplace();
  animationClipList_->push_back(clip);
}

void MissionAnimatorController::RandomClip_Play() {
  if (!animationClipList_ || animationClipList_->empty()) return;
  const int size = static_cast<int>(animationClipList_->size());
  // The index is valid only if the upper bound is excluded from the draw: three clips have indices
  // 0 to 2, and size is 3.
  const AnimationClipRef& clip =
      (*animationClipList_)[GameFoundation::Probabilities::GetRndBetween(0, size)];
  // A null entry can be added and drawn; that call then plays nothing rather than drawing again.
  if (!clip) return;
  // The clip itself is not played; its name selects the animator state, so a state of that name
  // has to exist.
  if (auto* a = animator_.Get()) a->Play(clip->name);
}

void MissionAnimatorController::RandomClip_Remove(const AnimationClipRef& clip) {
  if (!animationClipList_) return;
  // Compares the shared pointers, not the names, and erases the first match only. A clip added
  // twice stays in the list once.
  auto it = std::find(animationClipList_->begin(), animationClipList_->end(), clip);
  if (it != animationClipList_->end()) animationClipList_->erase(it);
  // Back to "no list", so animationClipList() does not report an empty one.
  if (animationClipList_->empty()) animationClipList_.reset();
}

void MissionAnimatorController::RandomClip_RemoveAll() { animationClipList_.reset(); }

// --- Hints ---------------------------------------------------------------------------------

void MissionAnimatorController::ActivateHintByIndex(int hintIndex) {
  // Stored before the event so that listeners, which get no argument, can read CurrentHintIndex().
  // Zero or a negative index is stored as well but raises nothing, which makes it the way to clear
  // a hint.
  currentHintIndex_ = hintIndex;
  if (hintIndex > 0) OnHintActivation().Invoke();
}
