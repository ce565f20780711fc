#pragma once
// Which interface elements lie under a screen point, for the event system. Canvases are tried
// from the topmost (highest sorting layer and order, then the later created), elements within a
// canvas from the last drawn. An element takes the hit when it has a live Graphic with
// raycastTarget on whose rectangle (rotation and scale included) holds the point, and no canvas
// group above it has blocksRaycasts off, is hidden or is fading out. Layout is brought up to date
// first, so a hit test right after a change sees it.
//
// Events should go to the first object, from the hit element up through its parents, that
// handles the event (a label over a button passes its hit to the button).
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;

struct UiRaycastResult {
  GameObject* object = nullptr;  // the element hit
  Graphic* graphic = nullptr;    // its graphic that took the hit
  Canvas* canvas = nullptr;      // the canvas it sorts with
  Camera* camera = nullptr;      // the camera the canvas is seen through; null for overlays
  Vec2 worldPosition;            // the point on the canvas plane, in world units
  int sortingLayer = 0;
  int sortingOrder = 0;
  // False when a canvas group above switches widgets off (the hit still blocks what is behind).
  bool interactable = true;
};

class UiRaycaster {
 public:
  // Every element under the point, topmost first.
  static std::vector<UiRaycastResult> RaycastAll(Vec2 screenPoint);
  // The topmost element under the point.
  static std::optional<UiRaycastResult> RaycastTop(Vec2 screenPoint);
  // Whether the point is over any interface element that takes hits.
  static bool IsPointOverUi(Vec2 screenPoint);
};

}  // namespace engine
