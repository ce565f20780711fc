#pragma once
// The swatch that shows the wanted colour, with the pattern the planes of that colour carry.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "game/foundation/SingleInstance.h"

namespace Master::Theme02::Mission05 {

class PaperplaneUIColor : public engine::Component,
                          public GameFoundation::SingleInstance<PaperplaneUIColor> {
 public:
  static void Describe(engine::TypeBuilder<PaperplaneUIColor>& b);

  // The image that shows the pattern (a child of the swatch).
  engine::Handle<engine::UiImage> pattern;

  // Class-wide: paints the scene's swatch; nothing without one.
  static void SetColor(engine::Color color, std::shared_ptr<engine::Sprite> patternSprite = {});

  void OnCreate() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::UiImage> image_;
};

}  // namespace Master::Theme02::Mission05
