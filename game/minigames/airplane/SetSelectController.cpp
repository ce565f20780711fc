/*
 * Collects seat numbers into a string in the order they are chosen and, at three, switches on the
 * belt object whose index matches that order.
 */
#include "game/minigames/airplane/SetSelectController.h"

namespace Master::Theme02::Mission05 {

void SetSelectController::Describe(engine::TypeBuilder<SetSelectController>& b) {
  b.Field("belts", &SetSelectController::belts);
}

void SetSelectController::OnCreate() {
  TakeInstance();
  for (auto& b : belts)
    if (auto* o = b.Get()) o->SetActive(false);
  seats_.clear();
  isAllowClick_ = true;
}

void SetSelectController::OnDestroy() {
  if (IsInstance()) ReleaseInstance();
}

void SetSelectController::ActivateSeat(int seatNumber) {
  auto* c = Instance();
  if (!c) return;
  c->seats_ += std::to_string(seatNumber);
  // Seats 3, 1, 2 build "312", which is prefs[3] and shows belts[3]. An order that is not in prefs
  // shows nothing.
  if (c->seats_.size() != 3) return;
  for (size_t i = 0; i < prefs.size() && i < c->belts.size(); ++i)
    if (c->seats_ == prefs[i])
      if (auto* o = c->belts[i].Get()) o->SetActive(true);
}

bool SetSelectController::isAllowClick() {
  auto* c = Instance();
  return c && c->isAllowClick_;
}

void SetSelectController::SetAllowClick(bool value) {
  if (auto* c = Instance()) c->isAllowClick_ = value;
}

}  // namespace Master::Theme02::Mission05
