#pragma once
// The root of an interface: it spans the screen, sizes its units through an optional
// CanvasScaler, and draws its elements after the world, in hierarchy order, sorted against other
// canvases by sorting layer and order. Its Transform is driven so that world positions of its
// elements are screen pixels (overlay) or world units seen through its camera (camera mode).
//
// A canvas below another canvas is part of the outer one unless it overrides sorting; then it
// sorts and draws on its own while keeping the outer canvas's space.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasBranch.h"

namespace engine {

class Graphic;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Drawable {
 public:
  Canvas();
  ~Canvas() override;
  static void Describe(TypeBuilder<Canvas>& b);

  // Every canvas that exists, in creation order; live ones are active and enabled.
  static const std::vector<Canvas*>& All();
  // Live canvases that sort on their own (roots and overriding nested ones), bottom first.
  static std::vector<Canvas*> SortedForDrawing();

  CanvasRenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
  Camera* worldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  // An unknown layer name is logged and the canvas keeps its layer.
  void SetSortingLayerName(const std::string& name);
  int sortingLayerIndex() const { return sortingLayer_; }
  int sortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Whether this canvas sorts and draws by itself.
  bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas rectangle in its own units, centred on its origin.
  Rect rect() const;

  // The camera the canvas is seen through (camera mode with a live camera, also for nested
  // canvases of such a canvas); null when it lies over the screen.
  Camera* eventCamera() const;

  // The canvas's world plane and the screen.
  Affine2D worldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 world) const;
  std::optional<Vec2> ScreenToWorldPoint(Vec2 screen) const;
  // Canvas units (origin at the centre of the screen, scaled) and the screen.
  Vec2 ScreenToCanvasPoint(Vec2 screen) const;
  Vec2 CanvasToScreenPoint(Vec2 canvasPoint) const;

  // Brings the canvas transform, layout groups and every rectangle below up to date. Drawing
  // and hit tests call it; code that reads positions right after changing layout may too. The
  // pass over the rectangles runs only when something it reads changed since the last one: a
  // rectangle's layout, a layout group's settings, the tree, a component, the screen or an
  // element's Transform moved from outside.
  void RefreshLayout();

  void Draw(DrawContext& context) override;

  // The elements below this canvas in drawing order (bottom first), with the canvas groups'
  // combined alpha and the element's graphics; nested canvases that sort on their own are left
  // out. Valid until the next call.
  struct Element {
    GameObject* object;
    float alpha;
    bool blocksRaycasts;
    bool interactable;
    std::span<Graphic* const> graphics;
  };
  const std::vector<Element>& ElementsInDrawOrder() const;
  // Its place among canvases: later draws on top.
  int creationIndex() const { return creationIndex_; }

 private:
  void DriveTransform();
  // Places every rectangle below, the canvas's own being `own`.
  void LayOut(const Rect& own);
  bool AnyElementNeedsLayoutPass() const;

  // What the last layout pass worked from.
  struct LayoutInputs {
    unsigned layouts = 0, walks = 0;
    int screenWidth = 0, screenHeight = 0;
    Rect own;
    bool operator==(const LayoutInputs&) const = default;
  };

  CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera_;
  std::string sortingLayerName_ = "BackLayer";
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  int creationIndex_ = 0;
  mutable bool warnedNoCamera_ = false;
  mutable CanvasBranch branch_;
  std::optional<LayoutInputs> laidOutFrom_;
  std::vector<Rect> layoutRects_;  // per branch node, during a pass
  mutable std::vector<Element> elements_;
  mutable std::vector<CanvasGroup::Effect> effects_;  // per branch node
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasRenderMode, {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}});
