#pragma once
// One cell of the item-choice board: the picture it shows and the tap trigger behind it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "game/mission/triggers/PointClickEventTrigger.h"

class UIElementContainer : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIElementContainer>& b);

  engine::Handle<engine::UiImage> spriteImage;
  engine::Handle<PointClickEventTrigger> pointClickEventTrigger;

  bool HasSprite() const { return hasSprite_; }
  std::shared_ptr<engine::Sprite> GetSprite() const;

  // Shows the picture at its own size and hands back the cell's tap trigger (null when the cell
  // has none).
  PointClickEventTrigger* SetSprite(std::shared_ptr<engine::Sprite> sprite);

 private:
  bool hasSprite_ = false;
};
