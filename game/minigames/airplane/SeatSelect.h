#pragma once
// One seat on board: a tap chooses it when the scenario allows a seat tap now. The scenario
// answers each choice and opens the next tap with SeatAllowEvent.
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace Master::Theme02::Mission05 {

class SeatSelect : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<SeatSelect>& b);

  // The seat's number, 1 to 3; 0 or below leaves the seat inert.
  int actionElement = -1;

  // Class-wide: seat taps are accepted again.
  static void Activate();
  static bool isAllowClick();

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
};

}  // namespace Master::Theme02::Mission05
