/*
 * Converts the interface raycast results under a screen point into pointer hits, keeping the
 * raycaster's order and appending to whatever the list already holds.
 */
#include "engine/input/InterfaceHitProvider.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

void InterfaceHitProvider::HitTest(Vec2 screenPosition, std::vector<PointerHit>& out) {
  for (const UiRaycastResult& r : UiRaycaster::RaycastAll(screenPosition)) {
    PointerHit hit;
    hit.gameObject = r.object;
    hit.worldPosition = Vec3(r.worldPosition, r.object->transform().worldZ());
    hit.screenPosition = screenPosition;
    // Only canvases in this mode pass a camera on; for the others hit.camera keeps its default.
    if (r.canvas && r.canvas->renderMode() == CanvasRenderMode::ScreenSpaceCamera)
      hit.camera = r.canvas->worldCamera();
    hit.interfaceElement = true;
    hit.interactable = r.interactable;
    out.push_back(hit);
  }
}

}  // namespace engine
