#pragma once
// One pooled paper plane: it flies along its own heading, curving, until it leaves the fly zone;
// a touch catches it. Each colour's planes also carry their pattern, so a child who cannot tell
// the colours apart can still find the wanted ones.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"

namespace Master::Theme02::Mission05 {

class Paperplane : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Paperplane>& b);

  bool IsActivate() const { return isActivate_; }
  // Its rest after landing is over.
  bool IsAllow() const;
  engine::Vec3 Position() const;
  float Direction() const;
  float speed() const { return speed_; }
  float changeDirection() const { return changeDirection_; }
  engine::Color color() const;
  bool touchable() const;

  // Names a plane in flight for what it shows: the wanted colour or not (scripts and the trace
  // tell them apart by these names); a caught one and a resting one have their own.
  static constexpr const char* kWantedName = "WantedPlane";
  static constexpr const char* kOtherName = "OtherPlane";
  static constexpr const char* kCaughtName = "CaughtPlane";
  static constexpr const char* kRestingName = "RestingPlane";
  void NameFor(engine::Color wanted);

  void Activate(engine::Vec2 position, float direction, float size);
  void Deactivate(engine::Vec2 position, float direction);
  // One frame of flight; false once the plane is outside the fly zone.
  bool FlyControl();
  void ReverseDirection();

  void OnCreate() override;
  bool HandlesPointer(engine::PointerEventKind kind) const override;
  void OnPointer(engine::PointerEventKind kind, engine::PointerEventData& data) override;

 private:
  void ShowPattern(const std::shared_ptr<engine::Sprite>& pattern);

  bool isActivate_ = false;
  bool caught_ = false;
  float speed_ = 0;
  float changeDirection_ = 0;
  float deactivateTime_ = 0;
  engine::Handle<engine::Collider2D> touchArea_;
  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Handle<engine::SpriteRenderer> pattern_;
  engine::Handle<engine::TrailRenderer> trail_;
};

}  // namespace Master::Theme02::Mission05
