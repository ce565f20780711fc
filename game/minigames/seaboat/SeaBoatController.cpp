/*
 * Steers the boat between three lanes and, at the end of the voyage, to a final point. ChangeLine
 * and the voyage's end only choose destination_; OnUpdate does the moving, and a new lane is
 * accepted only once the boat has arrived. OnStart checks the scene's settings first, and steering
 * and movement stay off until it succeeds. Reef contacts are announced through events shared by
 * the whole class.
 */
#include "game/minigames/seaboat/SeaBoatController.h"

#include <algorithm>
#include <stdexcept>

#include "game/minigames/seaboat/SeaBoatSceneManager.h"
#include "game/mission/MissionAnimatorController.h"

namespace SeaBoatTraveling {

namespace {
constexpr size_t kLaneCount = 3;
// m_PositionLines holds lanes 0 to 2 from top to bottom, then the final point at index 3.
constexpr size_t kFinalPoint = 3;

std::invalid_argument MissingField(const std::string& message, const std::string& field) {
  return std::invalid_argument("[SeaBoatController] " + message + " (Parameter '" + field + "')");
}
}  // namespace

void SeaBoatController::Describe(engine::TypeBuilder<SeaBoatController>& b) {
  using C = SeaBoatController;
  b.Field("m_PositionLines", &C::m_PositionLines)
      .Field("m_ChangeLineSpeed", &C::m_ChangeLineSpeed)
      .Field("wallDetectors", &C::wallDetectors)
      .Field("hitUp", &C::hitUp)
      .Field("hitDown", &C::hitDown)
      .Field("hitAhead", &C::hitAhead)
      .Field("sfx_changeLine", &C::sfx_changeLine);
  b.Op("ChangeLine", &C::ChangeLine);
}

// Created on first use and shared by every boat, so listeners can subscribe without holding one.
engine::Event<>& SeaBoatController::OnCollideWithReef() {
  static engine::Event<> event;
  return event;
}

engine::Event<>& SeaBoatController::OnPathAheadClear() {
  static engine::Event<> event;
  return event;
}

void SeaBoatController::OnEnable() {
  subscriptions_.Listen(SeaBoatSceneManager::OnSeaTravelingOver(),
                        [this] { GoToFinalDestination(); });
}

void SeaBoatController::OnDisable() { subscriptions_.Clear(); }

void SeaBoatController::OnStart() {
  // The size is tested first, so the range of four entries stays inside the vector.
  bool lanesComplete =
      m_PositionLines.size() > kFinalPoint &&
      std::all_of(m_PositionLines.begin(), m_PositionLines.begin() + kFinalPoint + 1,
                  [](const auto& point) { return static_cast<bool>(point); });
  if (!lanesComplete) throw MissingField("Value cannot be null.", "m_PositionLines");
  animator_ = GetComponent<engine::Animator>();
  if (!animator_) throw MissingField("Не найден компонент", "animator");
  sortingGroup_ = GetComponent<engine::SortingGroup>();
  if (!sortingGroup_) throw MissingField("Не найден компонент", "sortingGroup");
  if (hitUp.empty()) throw MissingField("Поле не заполнено", "hitUp");
  if (hitDown.empty()) throw MissingField("Поле не заполнено", "hitDown");
  if (hitAhead.empty()) throw MissingField("Поле не заполнено", "hitAhead");
  isSetUp_ = true;
  GoToLine();
}

engine::Vec2 SeaBoatController::LanePosition(int index) const {
  auto p = m_PositionLines[static_cast<size_t>(index)]->transform().position();
  return {p.x, p.y};
}

// Exact equality relies on MoveTowards ending on the target itself instead of passing it;
// ChangeLine needs this to become available again.
bool SeaBoatController::AtDestination() const {
  auto p = transform().position();
  return p.x == destination_.x && p.y == destination_.y;
}

void SeaBoatController::GoToLine() {
  destination_ = LanePosition(currentLine_);
  // Lower lanes are nearer the child and are drawn in front.
  sortingGroup_->SetSortingOrder(currentLine_);
}

// Replaces any lane change under way; isArrived_ is set at once, so steering ends before the boat
// reaches the point.
void SeaBoatController::GoToFinalDestination() {
  if (!isSetUp_) return;
  isArrived_ = true;
  destination_ = LanePosition(static_cast<int>(kFinalPoint));
}

void SeaBoatController::OnUpdate() {
  if (!isSetUp_ || AtDestination()) return;
  auto p = transform().position();
  auto next = engine::Vec2::MoveTowards({p.x, p.y}, destination_, m_ChangeLineSpeed);
  transform().SetPosition({next.x, next.y, 0});
}

bool SeaBoatController::PathClear(size_t detector) const {
  // A missing detector watches nothing: the lane counts as free.
  if (detector >= wallDetectors.size() || !wallDetectors[detector]) return true;
  return wallDetectors[detector]->PathClear();
}

void SeaBoatController::ChangeLine(bool isUp) {
  // Once the voyage is over the boat stays at its final point: a swipe there would send it back
  // out to a lane.
  if (!isSetUp_ || isArrived_ || isBlockChangeLine_ || !AtDestination()) return;
  // Kept to tell a real change from a clamped one: up from lane 0 gives -1, clamped back to 0, so
  // no sound plays.
  const int before = currentLine_;
  if (isUp) {
    // Detector 0 answers for a move up, detector 1 for a move down; a taken lane triggers the hit
    // animation and leaves currentLine_ as it is.
    if (PathClear(0))
      currentLine_ = std::clamp(currentLine_ - 1, 0, static_cast<int>(kLaneCount) - 1);
    else
      animator_->SetTrigger(hitUp);
  } else {
    if (PathClear(1))
      currentLine_ = std::clamp(currentLine_ + 1, 0, static_cast<int>(kLaneCount) - 1);
    else
      animator_->SetTrigger(hitDown);
  }
  GoToLine();
  auto* mission = MissionAnimatorController::Instance();
  if (currentLine_ != before && sfx_changeLine && mission) mission->PlayAudio_Sound(sfx_changeLine);
}

void SeaBoatController::OnTriggerEnter2D(engine::Collider2D&) {
  OnCollideWithReef().Invoke();
  if (animator_) animator_->SetTrigger(hitAhead);
  // Blocks new lane changes only; OnUpdate still carries the boat to the lane already chosen.
  isBlockChangeLine_ = true;
}

// Announces the clear path but leaves isBlockChangeLine_ as it is.
void SeaBoatController::OnTriggerExit2D(engine::Collider2D&) { OnPathAheadClear().Invoke(); }

}  // namespace SeaBoatTraveling
