/*
 * Places a tree of interface elements on the screen and draws it. Layout starts at the root
 * canvas: its transform is driven to fit the screen or the camera's view, then rectangles are
 * passed down the hierarchy. Drawing refreshes that layout first, walks the elements with their
 * combined group effects, and hands each live graphic the sort key and screen transform. Nested
 * canvases take scale, camera and layout from the root, and draw separately only when they
 * override sorting. A shared registry, filled by constructors and emptied by destructors, supplies
 * the canvases to sort.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/SortingLayerField.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// A function-local static is built on first use, so a canvas constructed early still finds a valid
// list.
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> registry;
  return registry;
}
int nextCreationIndex = 0;

Vec2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Runs the layout groups of an object, then brings each active child's rectangle up to date and
// goes on below it, so every group sees its own rectangle already placed. Rectangles are handed
// down rather than looked up again from each child.
void LayOutBranch(GameObject& object, const Rect& own) {
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
    if (group->isActiveAndEnabled()) group->Arrange(own);
  Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& child = t.GetChild(i)->gameObject();
    // A skipped child keeps its old rectangles, and so does the whole branch below it, until a
    // refresh finds it active.
    if (!child.activeSelf() || child.IsDestroying()) continue;
    Rect childRect;
    if (auto* rt = child.GetComponent<RectTransform>())
      childRect = rt->ApplyInParent(own);
    else if (auto* nested = child.GetComponent<Canvas>())
      childRect = nested->rect();
    LayOutBranch(child, childRect);
  }
}

}  // namespace

Canvas::Canvas() : creationIndex_(nextCreationIndex++) { Registry().push_back(this); }
Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

std::vector<Canvas*> Canvas::SortedForDrawing() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry())
    if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    // Layer outranks order, and order outranks age: layer 0 with order 5 comes before layer 1 with
    // order -3. Creation indices are handed out one by one, so they settle equal pairs.
    return std::make_tuple(a->sortingLayer_, a->sortingOrder_, a->creationIndex_) <
           std::make_tuple(b->sortingLayer_, b->sortingOrder_, b->creationIndex_);
  });
  return out;
}

void Canvas::Describe(TypeBuilder<Canvas>& b) {
  b.Field("renderMode", &Canvas::renderMode_)
      .Field("worldCamera", &Canvas::worldCamera_)
      .CustomField("sortingLayerName",
                   [](Canvas& c, const Json& j, LoadContext& ctx, const std::string& path) {
                     return ReadSortingLayer(j, c.sortingLayerName_, c.sortingLayer_, ctx, path);
                   })
      .Field("sortingOrder", &Canvas::sortingOrder_)
      .Field("overrideSorting", &Canvas::overrideSorting_)
      .Op("SetSortingOrder", &Canvas::SetSortingOrder);
}

void Canvas::SetSortingLayerName(const std::string& name) {
  int index = SortingLayerIndex(name);
  if (index < 0) {
    Log::Error("Unknown sorting layer '" + name + "' for the canvas " + gameObject().FullPath(),
               &gameObject());
    return;
  }
  sortingLayerName_ = name;
  sortingLayer_ = index;
}

int Canvas::sortingOrder() const { return sortingOrder_; }

// Looks only for a canvas on an ancestor, not whether it is enabled, so a disabled outer canvas
// still makes this one nested.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

// Asks the root, so a scaler on a nested canvas has no effect. Without a live scaler one unit is
// one pixel.
float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  auto* scaler = gameObject().GetComponent<CanvasScaler>();
  return scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFor(ScreenSize()) : 1.0f;
}

Rect Canvas::rect() const {
  const Canvas* root = rootCanvas();
  if (root != this) {
    if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->rect();
    return root->rect();
  }
  // A 1920x1080 screen at scale 1.5 gives 1280x720 units, reaching from (-640, -360) to (640,
  // 360).
  return Rect::FromCenter({}, ScreenSize() / scaleFactor());
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  // The root's mode and camera decide; a nested canvas's own settings are not consulted.
  if (root != this) return root->eventCamera();
  if (renderMode_ != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
  Camera* camera = worldCamera_.Get();
  if (camera && camera->isActiveAndEnabled()) return camera;
  // The flag stays set, so this warning appears once per canvas although the camera is asked for
  // many times a frame.
  if (!warnedNoCamera_)
    Log::Warning("The canvas " + gameObject().FullPath() +
                     " draws through a camera but has none; it is drawn over the screen",
                 &gameObject());
  warnedNoCamera_ = true;
  return nullptr;
}

Affine2D Canvas::worldToScreen() const {
  const Camera* camera = eventCamera();
  if (!camera) return {};
  return camera->view().WorldToScreen(Screen::width(), Screen::height());
}

Vec2 Canvas::WorldToScreenPoint(Vec2 world) const { return worldToScreen().Apply(world); }

std::optional<Vec2> Canvas::ScreenToWorldPoint(Vec2 screen) const {
  const Camera* camera = eventCamera();
  // Over the screen, world positions are pixels already, so the point passes through unchanged.
  if (!camera) return screen;
  return camera->view().ScreenToWorldPoint(screen, Screen::width(), Screen::height());
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 screen) const {
  // The root transform may be stale after a screen or camera change, so it is driven before its
  // inverse is used.
  const_cast<Canvas*>(rootCanvas())->DriveTransform();
  Vec2 world = ScreenToWorldPoint(screen).value_or(screen);
  return rootCanvas()->transform().InverseTransformPoint(world);
}

Vec2 Canvas::CanvasToScreenPoint(Vec2 canvasPoint) const {
  const_cast<Canvas*>(rootCanvas())->DriveTransform();
  return WorldToScreenPoint(rootCanvas()->transform().TransformPoint(canvasPoint));
}

void Canvas::DriveTransform() {
  if (!isRootCanvas()) return;
  Vec2 screen = ScreenSize();
  float scale = scaleFactor();
  Vec2 position = screen * 0.5f;
  float rotation = 0;
  if (const Camera* camera = eventCamera()) {
    CameraView view = camera->view();
    position = view.position;
    rotation = view.rotation;
    // The view is twice orthographicSize high and covers screen.y pixels, which turns pixels per
    // unit into world units per unit. With size 5, height 1080 and scale 1.5 this is 1.5 * 10 /
    // 1080, about 0.0139, so 720 canvas units span the 10 world units. The lower bound keeps the
    // scale from becoming zero.
    scale *= 2 * std::max(view.orthographicSize, 1e-6f) / screen.y;
  }
  Transform& t = transform();
  // The local scale is divided by the parent's so the world scale comes out as wanted: 1.5 under a
  // parent of 2 becomes 0.75. A parent axis near zero would blow up the division and is ignored.
  Vec2 parentScale = t.parent() ? t.parent()->lossyScale() : Vec2{1, 1};
  Vec2 local{std::fabs(parentScale.x) > 1e-9f ? scale / parentScale.x : scale,
             std::fabs(parentScale.y) > 1e-9f ? scale / parentScale.y : scale};
  // Each part is written only when it differs, so repeated calls leave a settled transform alone.
  // The depth is kept.
  if (t.localScale() != local) t.SetLocalScale(local);
  if (t.rotation() != rotation) t.SetRotation(rotation);
  Vec3 world = t.position();
  if (world.xy() != position) t.SetPosition({position, world.z});
}

void Canvas::RefreshLayout() {
  Canvas* root = rootCanvas();
  // A nested rectangle depends on those above it, so the refresh has to begin at the root.
  if (root != this) {
    root->RefreshLayout();
    return;
  }
  DriveTransform();
  LayOutBranch(gameObject(), rect());
}

std::vector<Canvas::Element> Canvas::ElementsInDrawOrder() const {
  std::vector<Element> out;
  CanvasGroup::Effect inherited;
  // Groups above a nested canvas still fade and gate it. The effect is taken at the parent because
  // Visit adds this object's own groups; starting here would count them twice.
  if (Transform* parent = transform().parent())
    inherited = CanvasGroup::EffectOn(parent->gameObject());
  struct Visitor {
    const Canvas* self;
    std::vector<Element>& out;
    void Visit(GameObject& object, const CanvasGroup::Effect& above) {
      CanvasGroup::Effect e = CanvasGroup::Combine(above, object);
      out.push_back({&object, e.alpha, e.blocksRaycasts, e.interactable});
      Transform& t = object.transform();
      for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        if (!child.activeSelf() || child.IsDestroying()) continue;
        // Leaves out the nested canvas with its whole branch, which its own Draw covers; visiting
        // it here would draw it twice.
        if (auto* c = child.GetComponent<Canvas>(); c && c != self && c->sortsOnItsOwn()) continue;
        Visit(child, e);
      }
    }
  };
  Visitor{this, out}.Visit(gameObject(), inherited);
  return out;
}

void Canvas::Draw(DrawContext& context) {
  // The outer canvas already visits a nested one that does not sort by itself.
  if (!sortsOnItsOwn()) return;
  // Must come before the graphics below read their rectangles and world transforms.
  RefreshLayout();
  SortKey key;
  key.space = DrawSpace::Screen;
  key.layer = sortingLayer_;
  key.order = sortingOrder_;
  Affine2D toScreen = worldToScreen();
  for (const Element& element : ElementsInDrawOrder()) {
    if (element.alpha <= 0) continue;
    for (Graphic* graphic : element.object->GetComponents<Graphic>()) {
      if (!graphic->isActiveAndEnabled()) continue;
      UiDrawContext ui{context.list, key, toScreen, element.alpha};
      graphic->Draw(ui);
    }
  }
}

}  // namespace engine
