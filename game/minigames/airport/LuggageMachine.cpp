/*
 * Deals the family's suitcases to random spots, fills the remaining spots with strangers' ones,
 * and then referees the dragging. A suitcase reports its drag, its drop and its arrival here: a
 * drag locks the others, a drop is accepted or refused, and an arrival is counted and either
 * unlocks the rest or ends the game. The static calls work through the shared instance and do
 * nothing, or return a neutral value, without one.
 */
#include "game/minigames/airport/LuggageMachine.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/Probabilities.h"
#include "game/mission/MissionAnimatorController.h"

namespace Master::Theme02::Mission05 {

namespace {
using GameFoundation::Probabilities;
constexpr const char* kAnyElement = MissionAnimatorController::AnimatorParameterIsActionAnyElement;
constexpr const char* kCompleteAction = MissionAnimatorController::AnimatorParameterCompleteAction;

// Returns 0 for an empty list as well, so callers must check for emptiness before they use the
// result as an index.
int RandomIndex(size_t count) {
  return count <= 1 ? 0 : Probabilities::GetRndBetween(0, static_cast<int>(count));
}
}  // namespace

void LuggageMachine::Describe(engine::TypeBuilder<LuggageMachine>& b) {
  using L = LuggageMachine;
  b.Field("camera", &L::camera)
      .Field("familySuitcases", &L::familySuitcases)
      .Field("strangerSuitcases", &L::strangerSuitcases)
      .Field("points", &L::points)
      .Field("placeOnBelt", &L::placeOnBelt)
      .Field("speed", &L::speed)
      .Field("angleSpeed", &L::angleSpeed)
      .Field("sfx_takeSuitcase", &L::sfx_takeSuitcase)
      .Field("sfx_dropSuitcase", &L::sfx_dropSuitcase);
}

void LuggageMachine::OnCreate() {
  TakeInstance();
  isGameStart_ = false;
  countCorrectAction_ = 0;
  // SetLuggage goes through Instance(), so TakeInstance has to come first.
  SetLuggage();
}

void LuggageMachine::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

bool LuggageMachine::IsGameStart() {
  auto* m = Instance();
  return m && m->isGameStart_;
}
float LuggageMachine::Speed() {
  auto* m = Instance();
  return m ? m->speed : 0.0f;
}
float LuggageMachine::AngleSpeed() {
  auto* m = Instance();
  return m ? m->angleSpeed : 0.0f;
}
engine::Vec2 LuggageMachine::PlaceOnBelt() {
  auto* m = Instance();
  auto* place = m ? m->placeOnBelt.Get() : nullptr;
  return place ? place->transform().position().xy() : engine::Vec2{};
}
engine::Camera* LuggageMachine::SceneCamera() {
  auto* m = Instance();
  return m ? m->camera.Get() : nullptr;
}

// Copies the template under the point numbered spot and records the copy in suitcases_ at slot.
// The two numbers differ: spot is where it stands, slot only its place in the list. The slot stays
// empty when the point is missing or the copy has no drag component.
SuitcaseDragDropElement* LuggageMachine::Place(const engine::GameObject& suitcaseTemplate, int spot,
                                               int slot) {
  engine::GameObject* point = points[static_cast<size_t>(spot)].Get();
  if (!point) return nullptr;
  engine::GameObject* copy = engine::Instantiate(suitcaseTemplate, &point->transform());
  if (!copy) return nullptr;
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->SetActive(true);
  auto* element = copy->GetComponent<SuitcaseDragDropElement>();
  if (!element) {
    engine::Log::Error("LuggageMachine: у шаблона " + suitcaseTemplate.name() +
                           " нет компонента SuitcaseDragDropElement",
                       &gameObject());
    return nullptr;
  }
  suitcases_[static_cast<size_t>(slot)] = element;
  element->Initialize();
  return element;
}

void LuggageMachine::SetLuggage() {
  auto* m = Instance();
  if (!m) return;
  m->suitcasesLength_ = static_cast<int>(m->points.size());
  m->allowedPoints_.clear();
  for (int i = 0; i < m->suitcasesLength_; ++i) m->allowedPoints_.push_back(i);
  // One empty slot per point, sized up front because Place writes by index and never grows the
  // list.
  m->suitcases_.assign(static_cast<size_t>(m->suitcasesLength_), {});
  int placed = 0;
  for (auto& family : m->familySuitcases) {
    if (m->allowedPoints_.empty()) return;
    const int k = RandomIndex(m->allowedPoints_.size());
    if (auto* t = family.Get()) m->Place(*t, m->allowedPoints_[static_cast<size_t>(k)], placed);
    // The spot is used up even when the family entry is empty, so placed plus the free spots
    // always equals the number of points. With 6 points and 3 family entries, the family takes
    // slots 0 to 2 and the strangers 3 to 5, which keeps the slot index below within range.
    m->allowedPoints_.erase(m->allowedPoints_.begin() + k);
    ++placed;
  }
  std::vector<engine::GameObject*> strangers;
  for (auto& s : m->strangerSuitcases)
    if (auto* t = s.Get()) strangers.push_back(t);
  // Spots left over when the templates run out stay empty.
  for (size_t j = 0; j < m->allowedPoints_.size() && !strangers.empty(); ++j) {
    const int r = RandomIndex(strangers.size());
    m->Place(*strangers[static_cast<size_t>(r)], m->allowedPoints_[j],
             placed + static_cast<int>(j));
    // Removing the template after use means no entry of the strangers' list is dealt twice.
    strangers.erase(strangers.begin() + r);
  }
}

void LuggageMachine::StartGame() {
  auto* m = Instance();
  if (!m) return;
  m->SwitchSuitcasesState(nullptr);
  m->isGameStart_ = true;
}

void LuggageMachine::StopGame() {
  auto* m = Instance();
  if (!m) return;
  for (auto& s : m->suitcases_)
    if (auto* e = s.Get()) e->Interactible(false);
  m->isGameStart_ = false;
}

// With null, all suitcases can be dragged; with a suitcase given, only that one can, which keeps a
// second drag from starting during the first.
void LuggageMachine::SwitchSuitcasesState(const SuitcaseDragDropElement* exclude) {
  for (auto& s : suitcases_)
    if (auto* e = s.Get()) e->Interactible(!exclude || e == exclude);
}

void LuggageMachine::OnDragSuitcase(SuitcaseDragDropElement& suitcase) {
  auto* m = Instance();
  if (!m) return;
  m->SwitchSuitcasesState(&suitcase);
  if (auto* mission = MissionAnimatorController::Instance()) {
    mission->PlayAudio_Sound(m->sfx_takeSuitcase);
    mission->Trigger_Set(kAnyElement);
  }
}

// True means the suitcase was dropped on the belt and is not a wrong one. In that case the others
// stay locked until SuitCaseOnPlace unlocks them; each refusal unlocks them at once.
bool LuggageMachine::OnDropSuitcase(SuitcaseDragDropElement& suitcase) {
  auto* m = Instance();
  if (!m) return false;
  auto* mission = MissionAnimatorController::Instance();
  if (mission) {
    mission->Trigger_Set(kAnyElement);
    mission->PlayAudio_Sound(m->sfx_dropSuitcase);
  }
  // This check comes before the place check, so a wrong suitcase is refused wherever it is
  // dropped.
  if (suitcase.elementType == LuggageElement::Wrong) {
    if (mission) mission->PlayAudio_VoiceWrongAction();
    m->SwitchSuitcasesState(nullptr);
    return false;
  }
  auto* place = m->placeOnBelt.Get();
  if (place && place->isHere) return true;
  m->SwitchSuitcasesState(nullptr);
  return false;
}

void LuggageMachine::SuitCaseOnPlace(SuitcaseDragDropElement& suitcase) {
  auto* m = Instance();
  if (!m) return;
  if (auto* mission = MissionAnimatorController::Instance()) {
    // The name of the enum value serves as the name of the mission's flag, so renaming a
    // LuggageElement value means renaming that parameter too.
    mission->Bool_SetToTrue(engine::EnumToName(suitcase.elementType));
    // The count goes up only when there is a mission to receive it, and the total is written as a
    // whole rather than added to.
    ++m->countCorrectAction_;
    mission->Integer_Set(kCompleteAction, m->countCorrectAction_);
  }
  if (m->countCorrectAction_ == kSuitcasesToCheckIn)
    StopGame();
  else
    m->SwitchSuitcasesState(nullptr);
  // Switched off last, because SwitchSuitcasesState has just made this suitcase draggable again
  // along with the rest.
  suitcase.gameObject().SetActive(false);
}

}  // namespace Master::Theme02::Mission05
