/*
 * Adds the interface component classes to the global type registry, each under a text name. The
 * string is given separately from the class, so the two may differ, and renaming a class leaves
 * its registered name as it was.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"

namespace engine {

void RegisterUiTypes() {
  TypeRegistry& r = TypeRegistry::Global();
  r.Register<RectTransform>("RectTransform");
  r.Register<Canvas>("Canvas");
  r.Register<CanvasScaler>("CanvasScaler");
  r.Register<CanvasGroup>("CanvasGroup");
  r.Register<Graphic>("Graphic");
  // The one entry here whose name differs from its class.
  r.Register<UiImage>("Image");
  r.Register<Label>("Label");
  r.Register<Slider>("Slider");
  r.Register<LayoutGroup>("LayoutGroup");
  r.Register<GridLayoutGroup>("GridLayoutGroup");
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
}

}  // namespace engine
