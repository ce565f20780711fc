/*
 * Moves a character between its seat and the floor and picks what its skeleton shows.
 * ActivateCharacter and SetTarget set flags and a goal; OnUpdate reads isActive_ and isIdle_ each
 * frame and runs LeaveSeat, Walk or ReturnToSeat, which change the position, speed_ and isFlip_.
 * ChooseAnimation and SetLayerOrder then turn those results into an animation, a mirroring and a
 * sorting order, so they come after the movement. Initialize has to succeed first, because
 * OnUpdate does nothing until initialized_ is set.
 */
#include "game/characters/SpineControlCharacter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/audio/GameSounds.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"

namespace {
constexpr float kLeaveSeatDistance = 0.1f;
constexpr float kSeatDistance = 0.01f;
// Walk treats a gap of 0.05 or less as arrived, both for moving and for the tap sound, so the two
// agree on what counts as a walk.
constexpr float kArrivedDistance = 0.05f;
constexpr float kLineDistance = 1.0f;
constexpr float kStepUpWhenReleased = 0.1f;
}  // namespace

void SpineControlCharacter::Describe(engine::TypeBuilder<SpineControlCharacter>& b) {
  using S = SpineControlCharacter;
  b.Field("characterIndex", &S::characterIndex)
      .Field("m_Camera", &S::m_Camera)
      .Field("maxSpeed", &S::maxSpeed)
      .Field("walkAnimationScale", &S::walkAnimationScale)
      .Field("min_clampSpeed", &S::min_clampSpeed)
      .Field("max_clampSpeed", &S::max_clampSpeed)
      .Field("borderMove", &S::borderMove)
      .Field("yPos", &S::yPos)
      .Field("preIdlePosition", &S::preIdlePosition)
      .Field("IdlePosition", &S::IdlePosition)
      .Field("unIdleSpeed", &S::unIdleSpeed)
      .Field("animations", &S::animations)
      .Field("isUseInvertAnimation", &S::isUseInvertAnimation)
      .Field("flipAnimations", &S::flipAnimations)
      .Field("collider2d", &S::collider2d);
  b.Op("Initialize", &S::Initialize)
      .Op("ActivateCharacter", &S::ActivateCharacter)
      .Op("SetTarget", &S::SetTarget);
}

void SpineControlCharacter::OnCreate() {
  isActive_ = false;
  isIdle_ = true;
  // LeaveSeat and ReturnToSeat use this as the distance covered per update; with a step of zero
  // the character would never get off its seat.
  if (unIdleSpeed <= 0) unIdleSpeed = 1;
}

void SpineControlCharacter::OnEnable() {
  subscriptions_.Listen(CoreLibrary::EventGameState::OnChangeActivateCharacter, this,
                        &SpineControlCharacter::ActivateCharacter);
}

void SpineControlCharacter::OnDisable() { subscriptions_.Clear(); }

// Throws when the skeleton or the collider is missing; initialized_ is set last, so after a throw
// on the first call OnUpdate stays inactive.
void SpineControlCharacter::Initialize() {
  skeleton_ = GetComponent<engine::SkeletonAnimation>();
  if (!skeleton_)
    throw std::runtime_error("Не обнаружен компонент SkeletonAnimation у объекта " +
                             gameObject().name());
  // Read before ActivateCharacter moves the skeleton to the Overlay layer, since ReturnToSeat puts
  // these values back.
  defaultLayerName_ = skeleton_->sortingLayerName();
  defaultLayerOrder_ = skeleton_->sortingOrder();
  SetAnimation(CoreLibrary::SpineState::Sitting, true);
  if (!collider2d) collider2d = gameObject().GetComponentInChildren<engine::Collider2D>(true);
  if (!collider2d)
    throw std::runtime_error("Не обнаружен коллайдер у объекта " + gameObject().name());
  initialized_ = true;
}

// The first row with the wanted kind wins. If there is no such row, its name is empty or the
// skeleton is gone, nothing is changed, stateEnum_ included, so the state never claims an
// animation that was not started.
void SpineControlCharacter::SetAnimation(CoreLibrary::SpineState stateType, bool loop) {
  const auto& table = isUseInvertAnimation && isFlip_ ? flipAnimations : animations;
  const std::string* name = nullptr;
  for (const auto& row : table)
    if (row.stateType == stateType) {
      name = &row.originalStateName;
      break;
    }
  auto* skeleton = skeleton_.Get();
  if (!name || name->empty() || !skeleton) return;
  skeleton->SetAnimation(0, *name, loop);
  animationRef_ = *name;
  stateEnum_ = stateType;
  // Remembers the direction this animation was chosen for, so that ChooseAnimation can notice a
  // turn.
  isFlipped_ = isFlip_;
  // Set on every change, so the faster walk does not carry over into sitting or standing.
  skeleton->SetTimeScale(stateType == CoreLibrary::SpineState::WalkLookAt9 ? walkAnimationScale
                                                                           : 1.0f);
}

// Every enabled character gets the same event and compares the active index with its own: one
// takes the role and the one that held it gives it up.
void SpineControlCharacter::ActivateCharacter() {
  auto* app = Main::GameManager::Instance();
  if (!app) return;
  if (app->GetActiveCharacterIndex() == characterIndex) {
    isActive_ = true;
    auto* pre = preIdlePosition.Get();
    // A seated character aims at the point in front of its seat; one already on its feet aims at
    // where it stands, so an old tap does not pull it away.
    targetPosition_ = isIdle_ && pre ? pre->transform().position() : transform().position();
    if (auto* skeleton = skeleton_.Get()) {
      skeleton->SetSortingLayerName("Overlay");
      skeleton->SetSortingOrder(1);
    }
    // The active character takes no taps itself; ReturnToSeat enables the collider again once it
    // sits.
    if (auto* c = collider2d.Get()) c->SetEnabled(false);
  } else if (isActive_) {
    isActive_ = false;
    transform().Translate({0, kStepUpWhenReleased, 0});
  }
}

void SpineControlCharacter::SetTarget(engine::GameObject* target) {
  if (!isActive_) return;
  // Without a target the character's own position becomes the goal. Walk uses only x and clamps it
  // to borderMove.
  targetPosition_ = (target ? target : &gameObject())->transform().position();
}

// One event shared by all characters, created on first use, so a listener subscribes once and
// tells them apart by index.
engine::Event<int>& SpineControlCharacter::OnCharacterClicked() {
  static engine::Event<int> event;
  return event;
}

bool SpineControlCharacter::HandlesPointer(engine::PointerEventKind kind) const {
  return kind == engine::PointerEventKind::Click;
}

// Only reports the tap. The character gets up later, when the active index has changed and
// ActivateCharacter runs.
void SpineControlCharacter::OnPointer(engine::PointerEventKind, engine::PointerEventData&) {
  auto* app = Main::GameManager::Instance();
  if (app && app->ScreenState() == CoreLibrary::ScreenState::ThemeRoom)
    OnCharacterClicked().Invoke(characterIndex);
}

// Returns the step for one update and sets speed_ and isFlip_ on the way; isFlip_ is true when the
// goal lies to the right. With the default settings, a goal 4 units away gives speed_ 0.4 and a
// step of 0.1; 20 units are clamped to 10, giving 1 and 0.25; half a unit is raised to 1, giving
// 0.1 and 0.025.
float SpineControlCharacter::MovementSpeed(float destinationX) {
  const float d = transform().position().x - destinationX;
  isFlip_ = d < 0;
  speed_ = 0.1f * std::clamp(std::abs(d), min_clampSpeed, max_clampSpeed);
  return speed_ * maxSpeed;
}

void SpineControlCharacter::MoveTowards(engine::Vec3 destination, float step) {
  transform().SetPosition(engine::Vec3::MoveTowards(transform().position(), destination, step));
}

// Tells Walk whether a press belongs to something else. No input system or no hit counts as free
// floor, so the press starts a walk.
bool SpineControlCharacter::PointerOverHandledObject(engine::Vec2 screen) const {
  auto* input = engine::InputSystem::Of(engine());
  if (!input) return false;
  engine::PointerHit hit = input->eventSystem().HitTest(screen);
  if (!hit.hit()) return false;
  if (hit.interfaceElement) return true;
  // Scene objects count when something on them or above them takes pointer events; the floor
  // itself takes none, so taps on it walk.
  using K = engine::PointerEventKind;
  for (engine::GameObject* o = hit.gameObject.Get(); o;
       o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    for (auto& c : o->components())
      if (c->isActiveAndEnabled())
        for (K kind : {K::Down, K::Up, K::Click, K::BeginDrag})
          if (c->HandlesPointer(kind)) return true;
  return false;
}

// isIdle_ stays true until the point in front of the seat is reached, so the sitting animation
// holds on the way. With a step of 1 and 2.05 units to go, the second call leaves 0.05, which is
// within 0.1, and the character snaps to the point.
void SpineControlCharacter::LeaveSeat() {
  auto* pre = preIdlePosition.Get();
  if (!pre) {
    isIdle_ = false;
    return;
  }
  const engine::Vec3 goal = pre->transform().position();
  MoveTowards(goal, unIdleSpeed);
  if (engine::Vec3::Distance(transform().position(), goal) <= kLeaveSeatDistance) {
    transform().SetPosition(goal);
    isIdle_ = false;
    isPreIdlePass_ = false;
  }
}

// Returns false when the press landed on something that handles it; OnUpdate then skips animation
// and sorting for that frame.
bool SpineControlCharacter::Walk() {
  if (engine::Input::GetMouseButtonDown(0)) {
    const engine::Vec2 screen = engine::Input::mousePosition();
    if (PointerOverHandledObject(screen)) return false;
    touchPoint_ = screen;
    if (auto* camera = m_Camera.Get()) {
      targetPosition_ = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
      // A tap where the character already stands starts no walk and stays silent.
      const float goal = std::clamp(targetPosition_.x, borderMove.x, borderMove.y);
      if (std::abs(transform().position().x - goal) > kArrivedDistance)
        PlayGameSound(GameSound::WalkTap);
    }
  }
  // Clamped here on each call, so goals from taps, SetTarget and ActivateCharacter all keep to the
  // borders: with -10 to 10, a goal of 14 becomes 10.
  xMax_ = std::clamp(targetPosition_.x, borderMove.x, borderMove.y);
  if (std::abs(transform().position().x - xMax_) > kArrivedDistance) {
    const float step = MovementSpeed(xMax_);
    MoveTowards({xMax_, yPos, 0}, step);
  } else if (speed_ >= 0.1f) {
    // ChooseAnimation reads a zero speed_ as standing, so the walk animation ends in the frame
    // that finds the character arrived.
    speed_ = 0;
  }
  return true;
}

// Works in two stages: first to the point in front of the seat, then to the seat. For a point at x
// 5, a character at 8 walks along the yPos line, at 5.9 it heads straight for the point, and at
// 5.05 it turns to the seat. Both points are required; without either one it stays where it is.
void SpineControlCharacter::ReturnToSeat() {
  auto* pre = preIdlePosition.Get();
  auto* seat = IdlePosition.Get();
  if (!pre || !seat) return;
  const engine::Vec3 prePosition = pre->transform().position();
  xMax_ = std::clamp(prePosition.x, borderMove.x, borderMove.y);
  const float distance = std::abs(transform().position().x - xMax_);
  if (!isPreIdlePass_ && distance > kLeaveSeatDistance) {
    if (distance > kLineDistance)
      MoveTowards({prePosition.x, yPos, 0}, MovementSpeed(xMax_));
    else
      MoveTowards(prePosition, MovementSpeed(prePosition.x));
  } else {
    // Latched, because the way to the seat may lead away from the first point and would otherwise
    // restart the first stage. SetLayerOrder also pauses while it is set.
    isPreIdlePass_ = true;
    if (engine::Vec3::Distance(transform().position(), seat->transform().position()) >
        kSeatDistance)
      MoveTowards(seat->transform().position(), unIdleSpeed);
  }
  // Measured again after the step above, so an arrival is completed in the same update.
  if (engine::Vec3::Distance(transform().position(), seat->transform().position()) <=
      kSeatDistance) {
    isIdle_ = true;
    isPreIdlePass_ = false;
    transform().SetPosition(seat->transform().position());
    if (auto* skeleton = skeleton_.Get()) {
      skeleton->SetSortingLayerName(defaultLayerName_);
      skeleton->SetSortingOrder(defaultLayerOrder_);
    }
    // ChooseAnimation runs right after this in OnUpdate and needs the seated direction and a zero
    // speed.
    isFlip_ = false;
    speed_ = 0;
    if (auto* c = collider2d.Get()) c->SetEnabled(true);
  }
}

void SpineControlCharacter::OnUpdate() {
  if (!initialized_) return;
  if (isActive_ && isIdle_) {
    LeaveSeat();
  } else if (isActive_) {
    if (!Walk()) return;
  } else if (!isIdle_) {
    ReturnToSeat();
    // Sitting down restores the seat's drawing order; the height rule would overwrite it.
    if (isIdle_) {
      ChooseAnimation();
      return;
    }
  } else {
    // Seated and not chosen: position, animation and sorting order are left alone.
    return;
  }
  ChooseAnimation();
  SetLayerOrder(transform().position().y);
}

void SpineControlCharacter::ChooseAnimation() {
  using S = CoreLibrary::SpineState;
  S wanted =
      isIdle_ ? S::Sitting : (std::abs(speed_) < 1e-6f ? S::StayLookAtPlayerIdle : S::WalkLookAt9);
  if (wanted != stateEnum_) stateChangeEnum_ = wanted;
  if (!isUseInvertAnimation) {
    if (auto* skeleton = skeleton_.Get()) skeleton->SetScaleX(isFlip_ ? -1.0f : 1.0f);
    // Set only on a change, since setting a looping animation every frame would keep restarting
    // it.
    if (stateEnum_ != stateChangeEnum_) SetAnimation(stateChangeEnum_, true);
    return;
  }
  // Here a turn alone needs a new animation, because each direction has its own table and the
  // skeleton is not mirrored by scale.
  if (isFlipped_ != isFlip_ || stateEnum_ != stateChangeEnum_)
    SetAnimation(stateChangeEnum_, true);
  else if (stateChangeEnum_ == S::StayLookAtPlayerIdle && isFlip_)
    SetAnimation(stateChangeEnum_, true);
}

// The order is the signed gap between the absolute height and its nearest whole number, times 100:
// -8.4 gives 40 and -8.6 gives -40.
void SpineControlCharacter::SetLayerOrder(float height) {
  if (isPreIdlePass_) return;
  // Skips the work while the height is unchanged; hasStoredHeight_ lets the first call through
  // even at height 0, the initial stored value.
  if (hasStoredHeight_ && height == storeHeightOnScene_) return;
  hasStoredHeight_ = true;
  storeHeightOnScene_ = height;
  const float positiveValue = std::abs(height);
  const float positiveInt = std::nearbyint(positiveValue);
  if (auto* skeleton = skeleton_.Get())
    skeleton->SetSortingOrder(
        static_cast<int>(std::nearbyint((positiveValue - positiveInt) * 100)));
}
