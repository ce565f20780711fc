#pragma once
// Keeps the order in which the child chose the three seats; once three are chosen it shows the
// seat-belt arrangement of that order. It also holds whether a seat tap is accepted now, so a
// replayed mission starts with the seats open.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class SetSelectController : public engine::Component,
                            public GameFoundation::SingleInstance<SetSelectController> {
 public:
  static void Describe(engine::TypeBuilder<SetSelectController>& b);

  // The orders of choice; index i selects belts[i]. Not in lexical order.
  static constexpr std::array<const char*, 6> prefs = {"123", "132", "213", "312", "231", "321"};

  // One arrangement per order of choice, in the order of prefs.
  std::vector<engine::Handle<engine::GameObject>> belts;

  static SetSelectController* inst() { return Instance(); }
  // Appends a chosen seat; the third shows the arrangement of the order.
  static void ActivateSeat(int seatNumber);
  const std::string& seats() const { return seats_; }

  // Whether a seat tap is accepted now (shared by all seats of the scene).
  static bool isAllowClick();
  static void SetAllowClick(bool value);

  void OnCreate() override;
  void OnDestroy() override;

 private:
  std::string seats_;
  bool isAllowClick_ = true;
};

}  // namespace Master::Theme02::Mission05
