#pragma once
// A cell of the reward showcase. An item not yet won shows as a dark silhouette, so the child can
// see what is still to be won; a won item shows in colour and answers a tap with a sound and a
// little hop.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"

class RewardShowcaseCell : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RewardShowcaseCell>& b);

  engine::Handle<engine::UiImage> item;  // the item's picture

  // Shows the picture in colour (won) or as a silhouette.
  void Show(bool received);
  bool received() const { return received_; }
  bool hopping() const { return hop_.IsRunning(); }

  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;
  void OnDisable() override;

 private:
  engine::Routine Hop();

  bool received_ = false;
  engine::RoutineHandle hop_;
};
