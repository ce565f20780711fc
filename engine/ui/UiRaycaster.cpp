/*
 * Finds the interface graphics under a screen point by walking the drawing order backwards, so the
 * first hit is the topmost. RaycastAll refreshes the layouts and gathers hits canvas by canvas;
 * RaycastTop and IsPointOverUi are built on its list. The point is mapped to each canvas's plane
 * once, then into each candidate's local space.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The hits of one canvas, topmost first.
void RaycastCanvas(Canvas& canvas, Vec2 screenPoint, std::vector<UiRaycastResult>& out) {
  std::optional<Vec2> world = canvas.ScreenToWorldPoint(screenPoint);
  if (!world) return;
  std::vector<Canvas::Element> elements = canvas.ElementsInDrawOrder();
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->blocksRaycasts) continue;
    GameObject& object = *it->object;
    for (auto g = it->graphics.rbegin(); g != it->graphics.rend(); ++g) {
      Graphic* graphic = *g;
      // Moves on to the next graphic of the same element, which can still take the hit.
      if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
      const Affine2D& toWorld = object.transform().localToWorld();
      // A collapsed scale has no inverse and leaves no area to hit.
      if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) continue;
      if (!graphic->HitTestLocal(toWorld.Inverse().Apply(*world))) continue;
      out.push_back({&object, graphic, &canvas, canvas.eventCamera(), *world,
                     canvas.sortingLayerIndex(), canvas.sortingOrder(), it->interactable});
      break;  // one result per element
    }
  }
}

}  // namespace

std::vector<UiRaycastResult> UiRaycaster::RaycastAll(Vec2 screenPoint) {
  std::vector<UiRaycastResult> out;
  std::vector<Canvas*> canvases = Canvas::SortedForDrawing();
  // All layouts are refreshed before the first hit test, so no canvas is tested against stale
  // positions.
  for (Canvas* c : canvases) c->RefreshLayout();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    RaycastCanvas(**it, screenPoint, out);
  return out;
}

std::optional<UiRaycastResult> UiRaycaster::RaycastTop(Vec2 screenPoint) {
  std::vector<UiRaycastResult> all = RaycastAll(screenPoint);
  if (all.empty()) return std::nullopt;
  // The list is topmost first, so its front is the answer.
  return all.front();
}

bool UiRaycaster::IsPointOverUi(Vec2 screenPoint) { return RaycastTop(screenPoint).has_value(); }

}  // namespace engine
