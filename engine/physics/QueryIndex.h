#pragma once
// The tree that queries search: a box for every simulated collider, triggers included. Box2D's
// own broad phase holds the colliders only while a dynamic body can touch them, so queries keep
// their own; it is brought up to date when a query comes, so steps without queries pay nothing
// for it.
#include <box2d/box2d.h>

#include <vector>

namespace engine {

class Collider2D;

class QueryIndex {
 public:
  // Something moved or changed shape; the next query looks again.
  void MarkStale() { stale_ = true; }
  // Boxes for the colliders with a fixture, where their bodies are now.
  void Refresh(const std::vector<Collider2D*>& colliders);
  // The collider leaves the world.
  void Remove(Collider2D& collider);

  // visit(Collider2D&) for every collider whose box may meet `box`.
  template <class Visit>
  void Query(const b2AABB& box, Visit&& visit) const {
    struct Callback {
      const QueryIndex& index;
      Visit& visit;
      bool QueryCallback(int32 proxy) {
        visit(*index.ColliderAt(proxy));
        return true;
      }
    } callback{*this, visit};
    tree_.Query(&callback, box);
  }
  // visit(Collider2D&, const b2RayCastInput&) for every collider whose box the segment crosses.
  template <class Visit>
  void RayCast(const b2RayCastInput& input, Visit&& visit) const {
    struct Callback {
      const QueryIndex& index;
      Visit& visit;
      float RayCastCallback(const b2RayCastInput& segment, int32 proxy) {
        visit(*index.ColliderAt(proxy), segment);
        return segment.maxFraction;  // every hit, not only the nearest
      }
    } callback{*this, visit};
    tree_.RayCast(&callback, input);
  }

 private:
  Collider2D* ColliderAt(int32 proxy) const {
    return static_cast<Collider2D*>(tree_.GetUserData(proxy));
  }

  b2DynamicTree tree_;
  std::vector<b2Transform> poses_;  // by proxy: the body's pose the box was made for
  bool stale_ = true;
};

}  // namespace engine
