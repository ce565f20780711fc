/*
 * Keeps each object's place in the hierarchy and derives its world values from local ones.
 * Position, rotation and scale are stored relative to the parent, and the setters mark the
 * transform and its subtree stale instead of recomputing. The world matrix and depth are rebuilt
 * on the next read, parent first, while world rotation and scale are worked out by walking up the
 * parents on each call. Objects are owned by their parent's child list or by the scene's root
 * list, so reordering and reparenting move that ownership.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

// Scales first, then rotates, then translates. With 90 degrees and scale (2, 1), the local x axis
// (1, 0) lands on about (0, 2).
Affine2D Affine2D::Compose(Vec2 t, float rotationDeg, Vec2 s) {
  float r = rotationDeg * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2D Affine2D::Inverse() const {
  float det = a * d - b * c;
  // The default value is the identity, so points pass through a collapsed transform unchanged. A
  // uniform scale below about 1e-6 already counts as collapsed.
  if (std::fabs(det) < 1e-12f) return {};  // a collapsed transform maps nothing back
  float id = 1.0f / det;
  Affine2D inv{d * id, -b * id, -c * id, a * id, 0, 0};
  // The offset is undone in the already inverted axes: with scale 2 and tx 10, inv.tx is -5, so 14
  // maps back to 7 - 5 = 2.
  inv.tx = -(inv.a * tx + inv.c * ty);
  inv.ty = -(inv.b * tx + inv.d * ty);
  return inv;
}

Transform* Transform::parent() const {
  return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return &owner_.children_[index]->transform_;
}

int Transform::GetSiblingIndex() const {
  // Siblings are the parent's children, or the scene's roots for an object without a parent.
  const auto* list = owner_.parent_ ? &owner_.parent_->children_
                                    : (owner_.scene_ ? &owner_.scene_->roots() : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto* list = owner_.parent_ ? &owner_.parent_->children_
                              : (owner_.scene_ ? &owner_.scene_->roots() : nullptr);
  if (!list) return;
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  auto item = std::move((*list)[from]);
  list->erase(list->begin() + from);
  // The index is the final place, counted after the removal: moving A to 2 in A, B, C leaves B, C
  // and then gives B, C, A.
  list->insert(list->begin() + index, std::move(item));
  ++version_;
  ++GameObject::treeVersion_;
}

// Relies on the clamp in SetSiblingIndex to bring the huge index down to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Takes the first child that matches each part and never backtracks to a later one of the same
// name. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (auto& child : current->owner_.children_)
      if (child->name() == part) {
        next = &child->transform_;
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, which also makes SetParent refuse an object as its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
  for (const GameObject* o = &owner_; o; o = o->parent_)
    if (&o->transform_ == &other) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  ++hierarchyVersion_;
  GameObject* target = newParent ? &newParent->owner_ : nullptr;
  if (target == owner_.parent_) return;
  if (target && target->transform_.IsChildOf(*this)) {
    Log::Error("Cannot make " + owner_.FullPath() + " a child of its own descendant", &owner_);
    return;
  }
  // World values depend on the parent chain, so they must be read before the links change.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec2 worldScale = lossyScale();

  // Holds ownership while the object is in neither list; without it, erasing the old entry would
  // destroy the object.
  std::unique_ptr<GameObject> self;
  Scene* oldScene = owner_.scene();
  if (owner_.parent_) {
    auto& siblings = owner_.parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &owner_; });
    self = std::move(*it);
    siblings.erase(it);
  } else if (oldScene) {
    self = oldScene->TakeRoot(&owner_);
  }
  // An object with neither parent nor scene has no owner to take it from, so it stays where it is.
  if (!self) return;
  ++GameObject::treeVersion_;
  owner_.parent_ = target;
  if (target) {
    owner_.scene_ = nullptr;
    target->children_.push_back(std::move(self));
  } else {
    oldScene->AddRoot(std::move(self));
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vec2 parentScale = target ? target->transform_.lossyScale() : Vec2{1, 1};
    // World scale 6 under a parent scale of 3 gives local scale 2. A zero parent scale cannot be
    // divided out, so the world scale is stored as the local one.
    SetLocalScale({parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                   parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y});
  }
  // Needed even when the local values were left alone, because the new parent alone changes the
  // world matrix.
  MarkDirty();
  owner_.RefreshActiveInHierarchy();
}

void Transform::ReportRefusedPosition() {
  if (refusalReported_) return;
  refusalReported_ = true;
  Log::Error("Refused a position that is not a finite number on " + owner_.FullPath(), &owner_);
}

void Transform::SetLocalPosition(Vec3 p) {
  if (!math::IsFinite(p)) {
    ReportRefusedPosition();
    return;
  }
  refusalReported_ = false;
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  // A non-finite angle is dropped without a log entry and the old one stays.
  if (!std::isfinite(degrees)) return;
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vec2 s) {
  if (!math::IsFinite(s)) return;
  localScale_ = s;
  MarkDirty();
}

const Affine2D& Transform::localToWorld() const {
  if (dirty_) {
    Affine2D local = Affine2D::Compose(localPosition_.xy(), localRotation_, localScale_);
    if (auto* p = parent()) {
      // Asking the parent first refreshes stale ancestors, so a fresh transform never sits below a
      // stale one; MarkSubtreeDirty depends on that.
      world_ = p->localToWorld() * local;
      // Depth simply adds up along the chain, untouched by scale or rotation.
      worldZ_ = p->worldZ() + localPosition_.z;
    } else {
      world_ = local;
      worldZ_ = localPosition_.z;
    }
    dirty_ = false;
  }
  return world_;
}

float Transform::worldZ() const {
  // Called only to bring worldZ_ up to date.
  localToWorld();
  return worldZ_;
}

Vec3 Transform::position() const {
  const Affine2D& m = localToWorld();
  return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vec3 world) {
  if (!math::IsFinite(world)) {
    ReportRefusedPosition();
    return;
  }
  if (auto* p = parent()) {
    Vec2 local = p->InverseTransformPoint(world.xy());
    SetLocalPosition({local.x, local.y, world.z - p->worldZ()});
  } else {
    SetLocalPosition(world);
  }
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
  float r = localRotation_;
  for (auto* p = parent(); p; p = p->parent()) r += p->localRotation_;
  return r;
}

void Transform::SetRotation(float worldDegrees) {
  float parentRot = parent() ? parent()->rotation() : 0.0f;
  SetLocalRotation(worldDegrees - parentRot);
}

// Multiplies axis by axis and ignores rotation between the levels.
Vec2 Transform::lossyScale() const {
  Vec2 s = localScale_;
  for (auto* p = parent(); p; p = p->parent()) s = {s.x * p->localScale_.x, s.y * p->localScale_.y};
  return s;
}

// Applies rotation only, so the vector keeps its length whatever the scale.
Vec2 Transform::TransformDirection(Vec2 local) const {
  float r = rotation() * kDeg2Rad;
  float cs = std::cos(r), sn = std::sin(r);
  return {cs * local.x - sn * local.y, sn * local.x + cs * local.y};
}

// Adding the ancestors' counters lets a moved parent show up here without touching its
// descendants' counters, which is why MarkSubtreeDirty leaves version_ alone.
unsigned Transform::version() const {
  unsigned v = version_;
  for (auto* p = parent(); p; p = p->parent()) v += p->version_;
  return v;
}

void Transform::MarkDirty() {
  ++version_;
  dirty_ = true;
  // Children cache their world matrix from ours, so they go stale with us.
  for (auto& child : owner_.children_) child->transform_.MarkSubtreeDirty();
}

void Transform::MarkSubtreeDirty() {
  // A stale matrix is only refreshed after its parent's, so below a stale transform every
  // transform is stale already.
  if (dirty_) return;
  dirty_ = true;
  for (auto& child : owner_.children_) child->transform_.MarkSubtreeDirty();
}

}  // namespace engine
