/*
 * Keeps a canvas's Transform, layout and draw order in step with the screen or its camera.
 * Canvases add themselves to a shared registry, from which the enabled ones that sort on their own
 * are picked and ordered for drawing. Scale, camera and layout questions climb to the outermost
 * canvas, so nested canvases share its space. Drawing first refreshes layout, which drives the
 * root Transform, updates the flattened branch and places rectangles from parent to child; then it
 * walks the same branch, combining group effects, and hands each enabled graphic a shared sort
 * key.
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

std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> registry;
  return registry;
}
// Only ever counts up, so destroying a canvas never frees its number for a later one.
int nextCreationIndex = 0;

Vec2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace

Canvas::Canvas() : creationIndex_(nextCreationIndex++) { Registry().push_back(this); }
Canvas::~Canvas() { std::erase(Registry(), this); }

// This is the live registry itself: creating or destroying a canvas while iterating over it
// changes the vector underneath the loop.
const std::vector<Canvas*>& Canvas::All() { return Registry(); }

std::vector<Canvas*> Canvas::SortedForDrawing() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry())
    if (c->isActiveAndEnabled() && c->sortsOnItsOwn()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    // Layer decides first, then order, then age: layer 0 with order 9 still comes before layer 1
    // with order 0. Creation indices are unique, so two canvases never compare equal.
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

// Name and index change together or not at all, since drawing sorts by the index alone.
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

// Looks for a Canvas component without asking whether it is enabled, so a canvas under a disabled
// one still counts as nested.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Runs to the top without stopping at the first hit; each canvas found replaces the last,
  // leaving the outermost.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
  return root;
}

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
  // Dividing by the scale turns pixels into canvas units: a 1920x1080 screen at scale 2 gives
  // 960x540, spanning -480 to 480 across.
  return Rect::FromCenter({}, ScreenSize() / scaleFactor());
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->eventCamera();
  if (renderMode_ != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
  Camera* camera = worldCamera_.Get();
  // A camera that is gone or disabled falls through to null, which the conversions and
  // DriveTransform treat as overlay mode.
  if (camera && camera->isActiveAndEnabled()) return camera;
  if (!warnedNoCamera_)
    Log::Warning("The canvas " + gameObject().FullPath() +
                     " draws through a camera but has none; it is drawn over the screen",
                 &gameObject());
  warnedNoCamera_ = true;
  return nullptr;
}

Affine2D Canvas::worldToScreen() const {
  const Camera* camera = eventCamera();
  // Without a camera, world positions already are screen pixels, so no mapping is needed.
  if (!camera) return {};
  return camera->view().WorldToScreen(Screen::width(), Screen::height());
}

Vec2 Canvas::WorldToScreenPoint(Vec2 world) const { return worldToScreen().Apply(world); }

std::optional<Vec2> Canvas::ScreenToWorldPoint(Vec2 screen) const {
  const Camera* camera = eventCamera();
  if (!camera) return screen;
  return camera->view().ScreenToWorldPoint(screen, Screen::width(), Screen::height());
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 screen) const {
  // The conversion goes through the root Transform, which may still reflect an earlier screen size
  // or camera pose, so it is driven first.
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
    // The camera shows twice its orthographic size over the screen height, so this converts pixels
    // to world units. With size 5, 1080 pixels and a scale of 1, one canvas unit becomes 10 /
    // 1080, about 0.0093 world units.
    scale *= 2 * std::max(view.orthographicSize, 1e-6f) / screen.y;
  }
  Transform& t = transform();
  // The target scale is a world scale, so the parent's is divided out: 2 under a parent scaled 0.5
  // needs a local 4. A parent scale near zero is ignored rather than divided by.
  Vec2 parentScale = t.parent() ? t.parent()->lossyScale() : Vec2{1, 1};
  Vec2 local{std::fabs(parentScale.x) > 1e-9f ? scale / parentScale.x : scale,
             std::fabs(parentScale.y) > 1e-9f ? scale / parentScale.y : scale};
  if (t.localScale() != local) t.SetLocalScale(local);
  if (t.rotation() != rotation) t.SetRotation(rotation);
  // Depth is left as it was; only x and y are driven.
  Vec3 world = t.position();
  if (world.xy() != position) t.SetPosition({position, world.z});
}

void Canvas::RefreshLayout() {
  Canvas* root = rootCanvas();
  if (root != this) {
    root->RefreshLayout();
    return;
  }
  DriveTransform();
  // Must precede reading walks() below, so that a changed tree shows up in the comparison.
  branch_.Update(gameObject());
  Rect own = rect();
  LayoutInputs now{RectTransform::layoutVersion(), branch_.walks(), Screen::width(),
                   Screen::height(), own};
  if (laidOutFrom_ == now && !AnyElementNeedsLayoutPass()) return;
  // Noted before the pass: a pass that itself changes a layout (a group fitting its children)
  // is followed by another, until one changes nothing.
  laidOutFrom_ = now;
  LayOut(own);
}

bool Canvas::AnyElementNeedsLayoutPass() const {
  const std::vector<CanvasBranch::Node>& nodes = branch_.nodes();
  // The canvas's own rectangle is the canvas's, never placed by a pass.
  for (size_t i = 1; i < nodes.size(); ++i)
    if (nodes[i].rect && nodes[i].rect->NeedsLayoutPass()) return true;
  return false;
}

// Parents come before their children in the branch, so each node's layout groups run on its
// rectangle just placed, and each rectangle is placed in its parent's, handed down rather than
// looked up again.
void Canvas::LayOut(const Rect& own) {
  const std::vector<CanvasBranch::Node>& nodes = branch_.nodes();
  layoutRects_.resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    const CanvasBranch::Node& node = nodes[i];
    // Node 0 is the canvas's own object and takes the given rectangle. Below it, an object with
    // neither a RectTransform nor a canvas gets an empty one, which its children are then placed
    // in.
    Rect r = own;
    if (i > 0) {
      if (node.rect)
        r = node.rect->ApplyInParent(layoutRects_[node.parent]);
      else if (node.canvas)
        r = node.canvas->rect();
      else
        r = Rect{};
    }
    layoutRects_[i] = r;
    for (LayoutGroup* group : branch_.layoutGroups(node))
      if (group->isActiveAndEnabled()) group->Arrange(r);
  }
}

const std::vector<Canvas::Element>& Canvas::ElementsInDrawOrder() const {
  branch_.Update(gameObject());
  const std::vector<CanvasBranch::Node>& nodes = branch_.nodes();
  effects_.resize(nodes.size());
  elements_.clear();
  for (size_t i = 0; i < nodes.size();) {
    const CanvasBranch::Node& node = nodes[i];
    if (i > 0 && node.canvas && node.canvas->sortsOnItsOwn()) {
      // Jumps over the whole subtree: from a node whose end is 7, the walk resumes at 7. Skipped
      // nodes keep stale entries in effects_, which is harmless because their descendants are
      // skipped too.
      i = node.end;  // drawn by that canvas
      continue;
    }
    // A nested canvas that draws on its own starts from the groups above it, so a fading outer
    // group still affects it.
    CanvasGroup::Effect above = i == 0 ? branch_.EffectAbove() : effects_[node.parent];
    CanvasGroup::Effect e = CanvasGroup::Combine(above, branch_.canvasGroups(node));
    effects_[i] = e;
    elements_.push_back(
        {node.object, e.alpha, e.blocksRaycasts, e.interactable, branch_.graphics(node)});
    ++i;
  }
  return elements_;
}

void Canvas::Draw(DrawContext& context) {
  // A nested canvas without its own sorting is drawn by the outer one, whose element list includes
  // it.
  if (!sortsOnItsOwn()) return;
  RefreshLayout();
  SortKey key;
  key.space = DrawSpace::Screen;
  key.layer = sortingLayer_;
  key.order = sortingOrder_;
  Affine2D toScreen = worldToScreen();
  // The loop reads the member list directly, so a graphic's Draw must not call ElementsInDrawOrder
  // on this canvas, which would rebuild it mid-walk.
  for (const Element& element : ElementsInDrawOrder()) {
    if (element.alpha <= 0) continue;
    for (Graphic* graphic : element.graphics) {
      if (!graphic->isActiveAndEnabled()) continue;
      UiDrawContext ui{context.list, key, toScreen, element.alpha};
      graphic->Draw(ui);
    }
  }
}

}  // namespace engine
