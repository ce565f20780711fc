/*
 * Casts a ray under the pressed pointer and hands the chain indices of the point it meets to
 * TriggerEnter, which moves the lit end of the path one step forward or back. Progress is held in
 * lastIndex_ and lastSubIndex_, where −1 means nothing is lit at that level. The lookups go
 * through points_, so OnStart has to build that list from the child objects first. A step that is
 * taken ends in UpdateHighestPoint, which updates the mission's drawing flag and tells the
 * listeners.
 */
#include "game/minigames/path/PathController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/mission/MissionAnimatorController.h"

namespace {
// How far the touch ray reaches into the scene from the camera.
constexpr float kRayLength = 20;
}  // namespace

void PathController::Describe(engine::TypeBuilder<PathController>& b) {
  using P = PathController;
  b.Field("m_Camera", &P::m_Camera)
      .Field("animator_parameter_OnComplete", &P::animator_parameter_OnComplete)
      .Field("animator_parameter_OnDrawPath", &P::animator_parameter_OnDrawPath)
      .Field("layerMask", &P::layerMask)
      .Field("tagTouch", &P::tagTouch)
      .Field("clearPathWhenUntouch", &P::clearPathWhenUntouch);
}

void PathController::OnCreate() {
  if (!ClaimInstance("[PathController] уже создан. Может быть только один.")) return;
}

void PathController::OnDestroy() {
  // A second controller whose claim failed must not release the first one's claim.
  if (IsInstance()) ReleaseInstance();
}

// A point's Index equals its position in points_, and a side point's SubIndex its position in
// subPoints; Main and Side rely on this.
void PathController::OnStart() {
  points_.clear();
  engine::Transform& root = transform();
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject& pointObject = root.GetChild(i)->gameObject();
    auto* point = pointObject.AddComponent<PathPoint>();
    point->Index = i;
    point->SubIndex = -1;
    point->pathController = this;
    for (int k = 0; k < pointObject.transform().childCount(); ++k) {
      auto* side = pointObject.transform().GetChild(k)->gameObject().AddComponent<PathPoint>();
      side->Index = i;
      side->SubIndex = k;
      side->pathController = this;
      point->subPoints.emplace_back(side);
    }
    points_.emplace_back(point);
  }
}

void PathController::OnUpdate() {
  if (isComplete_) return;
  // Tested before the held-button check below, which would return on release and leave the path
  // lit.
  if (clearPathWhenUntouch && engine::Input::GetMouseButtonUp(0)) {
    ClearPath();
    return;
  }
  if (!engine::Input::GetMouseButton(0)) return;
  auto* camera = m_Camera.Get();
  auto* physics = engine().GetSystem<engine::PhysicsWorld>();
  if (!camera || !physics) return;
  pos_ = engine::Input::mousePosition();
  const auto hits = physics->RaycastFromScreen(*camera, pos_, layerMask);
  // Only the first hit is judged, so a collider with another tag in front of a point hides it.
  if (hits.empty() || hits.front().distance > kRayLength) return;
  engine::Collider2D* hit = hits.front().collider;
  if (!hit->gameObject().CompareTag(tagTouch)) return;
  auto* point = hit->gameObject().GetComponent<PathPoint>();
  // A finger resting on one point counts once, not again on every frame.
  if (!point || point == storedPoint_.Get()) return;
  storedPoint_ = point;
  point->GetPointData(indx_, subindx_);
  TriggerEnter(indx_, subindx_);
}

PathPoint* PathController::Main(int index) const {
  if (index < 0 || index >= countPoints()) return nullptr;
  return points_[static_cast<size_t>(index)].Get();
}

PathPoint* PathController::Side(int index, int subIndex) const {
  auto* main = Main(index);
  if (!main || subIndex < 0 || subIndex >= static_cast<int>(main->subPoints.size())) return nullptr;
  return main->subPoints[static_cast<size_t>(subIndex)].Get();
}

// Accepts only a step to a neighbour of the lit end; other touches change nothing. With main point
// 2 lit and no side point, (2, 0) lights its first side point. From there (3, −1) is ignored, (2,
// −1) puts the side point out, and then (3, −1) is accepted.
void PathController::TriggerEnter(int index, int subIndex) {
  if (index == -1) {
    ClearPath();
    return;
  }
  if (subIndex != lastSubIndex_) {
    if (index != lastIndex_) return;
    if (subIndex == lastSubIndex_ + 1) {
      // A side point the main point does not have lights nothing.
      if (auto* side = Side(index, subIndex)) {
        side->ActivatePoint();
        lastSubIndex_ = subIndex;
      }
    } else if (subIndex == lastSubIndex_ - 1) {
      if (auto* side = Side(lastIndex_, lastSubIndex_)) side->DeactivatePoint();
      --lastSubIndex_;
    }
    UpdateHighestPoint();
    return;
  }
  // Here the side index is unchanged, so a value of 0 or more is no step along the main chain.
  if (subIndex >= 0) return;
  if (index == lastIndex_ - 1) {
    if (auto* main = Main(lastIndex_)) main->DeactivatePoint();
    --lastIndex_;
    UpdateHighestPoint();
  } else if (index == lastIndex_ + 1) {
    auto* main = Main(index);
    if (!main) return;
    main->ActivatePoint();
    lastIndex_ = index;
    UpdateHighestPoint();
    if (index == countPoints() - 1) {
      // Set before ClearPath and never reset here, so OnUpdate ignores touches from now on.
      // Listeners have already received the last point and get null next, from the clearing.
      isComplete_ = true;
      if (auto* mission = MissionAnimatorController::Instance())
        mission->Bool_SetToTrue(animator_parameter_OnComplete);
      ClearPath();
    }
  }
}

void PathController::UpdateHighestPoint() {
  if (lastIndex_ < 0) {
    highestPoint_.Reset();
  } else {
    // The furthest lit side point wins; without one, the main point is the end of the path.
    PathPoint* highest = lastSubIndex_ >= 0 ? Side(lastIndex_, lastSubIndex_) : nullptr;
    if (!highest) highest = Main(lastIndex_);
    highestPoint_ = highest ? &highest->gameObject() : nullptr;
    auto* mission = MissionAnimatorController::Instance();
    // The flag is raised on the first main point only, and the check avoids setting it again when
    // its side points change.
    if (lastIndex_ == 0 && mission && !mission->GetBool(animator_parameter_OnDrawPath))
      mission->Bool_SetToTrue(animator_parameter_OnDrawPath);
  }
  onHighestPointUpdate_.Invoke(highestPoint_.Get());
}

void PathController::ClearPath() {
  // With nothing lit there is no change to announce, so listeners are not called.
  if (points_.empty() || lastIndex_ < 0) return;
  for (auto& handle : points_) {
    auto* point = handle.Get();
    if (!point) continue;
    point->DeactivatePoint();
    for (auto& side : point->subPoints)
      if (side) side->DeactivatePoint();
  }
  lastIndex_ = -1;
  lastSubIndex_ = -1;
  if (auto* mission = MissionAnimatorController::Instance())
    mission->Bool_SetToFalse(animator_parameter_OnDrawPath);
  UpdateHighestPoint();
}

std::optional<engine::Vec2> PathController::GetLastActivePoint() const {
  PathPoint* point = lastSubIndex_ >= 0 ? Side(lastIndex_, lastSubIndex_) : nullptr;
  if (!point) point = Main(lastIndex_);
  // Main gives null for index −1, so an empty path has no position.
  if (!point) return std::nullopt;
  return point->transform().position().xy();
}
