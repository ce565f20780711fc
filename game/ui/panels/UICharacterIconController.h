#pragma once
// An icon of the bottom panel standing for one playable character of the active theme: a tap in
// the theme room chooses that character, and the icon of the active character is drawn large and
// bright. It has its own click handler, without the buttons' throttle and click sound; the room
// guards the choice in time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/core/EventSubscriptions.h"

class UICharacterIconController : public engine::Component {
 public:
  static constexpr float HighlightScale = 1.35f;
  static constexpr float NormalScale = 1.0f;

  static void Describe(engine::TypeBuilder<UICharacterIconController>& b);

  int characterIndex = 0;
  engine::Handle<engine::UiImage> activateImage;
  engine::Color inactiveColor{0.6f, 0.6f, 0.6f, 0.8f};

  void Click();
  void OnEnable() override;
  void OnDisable() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void Highlight();
  EventSubscriptions subscriptions_;
};
