/*
 * Moves a plane in two stages: pinned to a bone of a figure, then flying by its own angle and
 * speed. The update follows the bone until isThrow is set and the threshold time has run out, then
 * switches to free flight, and nothing here switches it back. From then on the skeleton is no
 * longer read.
 */
#include "game/minigames/airplane/PaperplaneThrowingCharacter.h"

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace Master::Theme02::Mission05 {

void PaperplaneThrowingCharacter::Describe(engine::TypeBuilder<PaperplaneThrowingCharacter>& b) {
  using P = PaperplaneThrowingCharacter;
  b.Field("skeleton", &P::skeleton)
      .Field("bone", &P::bone)
      .Field("speed", &P::speed)
      .Field("angleSpeed", &P::angleSpeed)
      .Field("threshold", &P::threshold)
      .Field("timeToReverse", &P::timeToReverse)
      .Field("isThrow", &P::isThrow);
  // The scene's animation lets go of the plane through this property (above 0.5: thrown).
  b.FloatProperty(
      "isThrow", [](P& p) { return p.isThrow ? 1.0f : 0.0f; },
      [](P& p, float v) { p.isThrow = p.isThrow || v > 0.5f; });
}

void PaperplaneThrowingCharacter::OnCreate() {
  initialRotation_ = transform().rotation();
  angle_ = initialRotation_;
  sprite_ = GetComponent<engine::SpriteRenderer>();
  if (!sprite_) sprite_ = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void PaperplaneThrowingCharacter::FollowBone() {
  auto* figure = skeleton.Get();
  if (!figure || !figure->valid()) return;
  if (auto at = figure->BoneWorldPosition(bone)) transform().SetPosition({*at, 0});
  // The hand gives only the position; the plane keeps the rotation it had at creation, which is
  // also the angle free flight starts from.
  transform().SetRotation(initialRotation_);
}

void PaperplaneThrowingCharacter::OnUpdate() {
  const float dt = engine().time().deltaTime();
  if (isFreeFly_) {
    FlyFree(dt);
    return;
  }
  FollowBone();
  // The property setter in Describe never clears isThrow, so an animated value that falls back to
  // 0 does not interrupt the release.
  if (!isThrow) return;
  thresholdCount_ += dt;
  if (thresholdCount_ < threshold) return;
  isFreeFly_ = true;
  // Runs once, on the frame of release, since later frames return from the free-flight branch
  // above.
  if (auto* s = sprite_.Get()) s->SetSortingOrder(s->sortingOrder() + 1);
  FlyFree(dt);
}

void PaperplaneThrowingCharacter::FlyFree(float frameTime) {
  reverseTimeCounter_ += frameTime;
  if (reverseTimeCounter_ >= timeToReverse) {
    // Turned about the vertical axis: it flies back the other way, curving the other way.
    reverseTimeCounter_ = 0;
    // Doubling the wait spaces out the turns: a start value of 3 turns the plane after about 3, 9
    // and 21 seconds of free flight.
    timeToReverse *= 2;
    mirrored_ = !mirrored_;
    angleSpeed = -angleSpeed;
  }
  angle_ += angleSpeed * frameTime;
  const float radians = angle_ * std::numbers::pi_v<float> / 180;
  const engine::Vec2 heading{mirrored_ ? -std::cos(radians) : std::cos(radians), std::sin(radians)};
  transform().SetPosition({transform().position().xy() + heading * (speed * frameTime), 0});
  // The flipped sprite points left, so its rotation needs the opposite sign to match the heading:
  // at an angle of 30 the mirrored plane moves left and up, drawn at -30.
  transform().SetRotation(mirrored_ ? -angle_ : angle_);
  if (auto* s = sprite_.Get()) s->SetFlipX(mirrored_);
}

}  // namespace Master::Theme02::Mission05
