#pragma once
// The blade under the child's finger: it follows the pointer while pressed and cuts (its trigger
// area on, the slide sound playing) only while it moves fast enough. A trail is drawn behind it
// while the finger is down and left to fade where it is when the finger lifts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {
class AudioSource;
class CircleCollider2D;
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace FruitNinja {

class Blade : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Blade>& b);

  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::GameObject> bladeTrailPrefab;
  // World units a second the finger must move for the blade to cut. Measured per second, so the
  // same swipe cuts alike at any frame rate; kept low so a small child's slow swipe still cuts.
  float minCuttingVelocity = 0.001f;
  // Seconds a trail stays after the finger lifts.
  float trailLife = 2;

  bool isCutting() const { return isCutting_; }
  float velocity() const { return velocity_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartCutting();
  void StopCutting();
  void UpdateCut();
  bool PointerWorld(engine::Vec2& out) const;
  void SetAreaOn(bool on);

  engine::Handle<engine::Rigidbody2D> body_;
  engine::Handle<engine::CircleCollider2D> area_;
  engine::Handle<engine::AudioSource> slideSound_;
  engine::Handle<engine::GameObject> trail_;
  engine::Vec2 previous_{};
  float velocity_ = 0;
  bool isCutting_ = false;
};

}  // namespace FruitNinja
