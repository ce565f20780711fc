/*
 * Takes one pooled plane through rest, launch, flight and catch. The manager launches it with
 * Activate, calls FlyControl for each frame of flight, and sends it back with Deactivate once that
 * returns false. A touch in between arrives through OnPointer and is reported to the manager with
 * the plane's colour. Speeds, paint, pattern and rest time come from the manager, with neutral
 * values when there is none.
 */
#include "game/minigames/airplane/Paperplane.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/airplane/PaperplanesManager.h"

namespace Master::Theme02::Mission05 {

namespace {
using GameFoundation::Probabilities;
constexpr float kDegrees = 180 / std::numbers::pi_v<float>;

// Brings an angle into 0 to 360. fmod keeps the sign of its input, so -30 stays -30 and needs the
// added turn to become 330, while 370 becomes 10.
float Angle360(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360 : a;
}
}  // namespace

void Paperplane::Describe(engine::TypeBuilder<Paperplane>& b) {
  b.Op("ReverseDirection", &Paperplane::ReverseDirection);
}

void Paperplane::OnCreate() {
  touchArea_ = GetComponent<engine::Collider2D>();
  // The plane's look is its first child; the pattern is the look's first child.
  if (transform().childCount() > 0) {
    auto& look = transform().GetChild(0)->gameObject();
    sprite_ = look.GetComponent<engine::SpriteRenderer>();
    if (look.transform().childCount() > 0)
      pattern_ = look.transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
  }
  trail_ = gameObject().GetComponentInChildren<engine::TrailRenderer>(true);
  gameObject().SetName(kRestingName);
  if (auto* area = touchArea_.Get()) area->SetEnabled(false);
  if (auto* trail = trail_.Get()) trail->SetEmitting(false);
  ShowPattern(nullptr);
}

// Deactivate sets the time this compares with. It starts at 0, so a plane that has never flown can
// be launched at once.
bool Paperplane::IsAllow() const { return engine().time().time() >= deactivateTime_; }
engine::Vec3 Paperplane::Position() const { return transform().position(); }
float Paperplane::Direction() const { return transform().rotation(); }

engine::Color Paperplane::color() const {
  auto* s = sprite_.Get();
  return s ? s->color() : engine::Color::White();
}

bool Paperplane::touchable() const {
  auto* area = touchArea_.Get();
  return area && area->enabled();
}

void Paperplane::ShowPattern(const std::shared_ptr<engine::Sprite>& pattern) {
  auto* p = pattern_.Get();
  if (!p) return;
  p->SetSprite(pattern);
  p->SetEnabled(pattern != nullptr);
}

void Paperplane::NameFor(engine::Color wanted) {
  // A caught plane keeps its caught name even when the wanted colour changes while it is still
  // flying out.
  if (!isActivate_ || caught_) return;
  gameObject().SetName(PaperplanesManager::SameColor(color(), wanted) ? kWantedName : kOtherName);
}

void Paperplane::Activate(engine::Vec2 position, float direction, float size) {
  transform().SetPosition({position, 0});
  transform().SetRotation(direction);
  isActivate_ = true;
  auto* manager = PaperplanesManager::Instance();
  speed_ = manager ? Probabilities::GetRndBetween(manager->MinSpeed(), manager->MaxSpeed()) : 0;
  changeDirection_ =
      manager ? Probabilities::GetRndBetween(manager->MinAngleSpeed(), manager->MaxAngleSpeed())
              : 0;
  // Read the colour just once per launch, since each call moves the manager's colour turn on.
  const engine::Color paint = manager ? manager->GetPaperPlaneColor() : engine::Color::White();
  // Bigger planes are drawn in front.
  const int order = static_cast<int>(size * 10);
  // The look, its pattern and the trail take neighbouring orders: a size of 2 gives 20 for the
  // plane, 21 for the pattern above it and 19 for the trail below.
  if (auto* s = sprite_.Get()) {
    s->SetColor(paint);
    s->SetSortingOrder(order);
  }
  if (auto* p = pattern_.Get()) p->SetSortingOrder(order + 1);
  ShowPattern(manager ? manager->PatternOf(paint) : nullptr);
  if (auto* trail = trail_.Get()) {
    trail->SetSortingOrder(order - 1);
    // The plane already stands at its launch point, so clearing now drops the points left from the
    // last flight before emission starts again.
    trail->Clear();
    trail->SetEmitting(true);
  }
  transform().SetLocalScale({size, size});
  if (auto* area = touchArea_.Get()) area->SetEnabled(true);
  // The caught mark must go before NameFor runs, because NameFor skips caught planes and the old
  // name would stay.
  caught_ = false;
  NameFor(manager ? manager->correctColor() : engine::Color::White());
}

void Paperplane::Deactivate(engine::Vec2 position, float direction) {
  if (auto* trail = trail_.Get()) trail->SetEmitting(false);
  auto* manager = PaperplanesManager::Instance();
  deactivateTime_ = engine().time().time() + (manager ? manager->ReactivatePaperplaneTime() : 0);
  if (auto* s = sprite_.Get()) s->SetColor(engine::Color::White());
  ShowPattern(nullptr);
  transform().SetPosition({position, 0});
  transform().SetRotation(direction);
  isActivate_ = false;
  speed_ = 0;
  gameObject().SetName(kRestingName);
}

bool Paperplane::FlyControl() {
  const float dt = engine().time().deltaTime();
  const float radians = transform().rotation() / kDegrees;
  const engine::Vec2 right{std::cos(radians), std::sin(radians)};
  transform().SetPosition({transform().position().xy() + right * (speed_ * dt), 0});
  // Planes curve anticlockwise and never fly upside down.
  transform().SetRotation(Angle360(transform().rotation() + changeDirection_ * dt));
  const float angle = transform().rotation();
  // The range check relies on the heading having been wrapped to 0 to 360 above. A plane heading
  // left at 180 is flipped to stay upright; one at exactly 90 or 270 is not.
  if (auto* s = sprite_.Get()) s->SetFlipY(angle > 90 && angle < 270);
  auto* manager = PaperplanesManager::Instance();
  const engine::Vec2 centre = manager ? manager->Centre() : engine::Vec2{};
  const float zone = manager ? manager->FlyZone() : 0;
  // The zone reaches 3 units past the launch distance, so a new plane starts inside it. Without a
  // manager the zone shrinks to the origin, and the flight ends almost anywhere.
  return engine::Vec2::Distance(transform().position().xy(), centre) <= zone;
}

void Paperplane::ReverseDirection() {
  transform().SetRotation(Angle360(transform().rotation() + 180));
}

bool Paperplane::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Down;
}

void Paperplane::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  if (!touchable()) return;
  // Switching the area off at the first touch keeps one plane from counting twice. It comes back
  // on at the next launch.
  if (auto* area = touchArea_.Get()) area->SetEnabled(false);
  caught_ = true;
  gameObject().SetName(kCaughtName);
  auto* manager = PaperplanesManager::Instance();
  // A caught plane stays active and leaves faster: with a modifier of 3, a speed of 20 becomes 60.
  speed_ *= manager ? manager->SpeedModifier() : 1;
  // Reported last, because the manager may pick a new wanted colour during this call and rename
  // the planes; the caught mark set above protects this one.
  PaperplanesManager::OnCatchPaperplane(color());
}

}  // namespace Master::Theme02::Mission05
