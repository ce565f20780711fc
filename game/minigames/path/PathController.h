#pragma once
// Drawing a path with a finger: the controller's children are the points of the main chain, in
// order, and each point's children its side points. Touching them in order lights them; sliding
// back over the last lit one switches it off; lifting the finger (by default) switches the whole
// path off. Lighting the last main point completes the path. Side points belong to the last lit
// main point and must be walked back before the main chain goes on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/foundation/SingleInstance.h"
#include "game/minigames/path/PathPoint.h"

class PathController : public engine::Component,
                       public GameFoundation::SingleInstance<PathController> {
 public:
  static void Describe(engine::TypeBuilder<PathController>& b);

  // The one controller of the loaded scene, or null.
  static PathController* instance() { return Instance(); }

  engine::Handle<engine::Camera> m_Camera;
  // The mission's bool set when the path is complete.
  std::string animator_parameter_OnComplete;
  // The mission's bool that is true while a path is drawn from the first point.
  std::string animator_parameter_OnDrawPath;
  std::uint32_t layerMask = 0xFFFFFFFFu;
  std::string tagTouch = "walkingPanel";
  bool clearPathWhenUntouch = true;

  // Raised after every change of the highest point with its object (null when none is lit).
  engine::Event<engine::GameObject*>& OnHighestPointUpdate() { return onHighestPointUpdate_; }

  // Where the last lit side point of the last lit main point is, else the last lit main point.
  std::optional<engine::Vec2> GetLastActivePoint() const;

  void TriggerEnter(int index, int subIndex);

  const std::vector<engine::Handle<PathPoint>>& points() const { return points_; }
  int countPoints() const { return static_cast<int>(points_.size()); }
  bool isComplete() const { return isComplete_; }
  int lastIndex() const { return lastIndex_; }
  int lastSubIndex() const { return lastSubIndex_; }
  PathPoint* storedPoint() const { return storedPoint_.Get(); }
  engine::GameObject* highestPoint() const { return highestPoint_.Get(); }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ClearPath();
  void UpdateHighestPoint();
  PathPoint* Main(int index) const;
  PathPoint* Side(int index, int subIndex) const;

  std::vector<engine::Handle<PathPoint>> points_;
  engine::Handle<PathPoint> storedPoint_;
  engine::Handle<engine::GameObject> highestPoint_;
  int indx_ = -1;
  int subindx_ = -1;
  engine::Vec2 pos_;
  bool isComplete_ = false;
  int lastIndex_ = -1;
  int lastSubIndex_ = -1;
  engine::Event<engine::GameObject*> onHighestPointUpdate_;
};
