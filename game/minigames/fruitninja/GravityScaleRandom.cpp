/*
 * Gives a body its own random gravity scale and one push when it starts; without a body it does
 * nothing.
 */
#include "game/minigames/fruitninja/GravityScaleRandom.h"

#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/Probabilities.h"

namespace FruitNinja {

void GravityScaleRandom::Describe(engine::TypeBuilder<GravityScaleRandom>& b) {
  b.Field("force", &GravityScaleRandom::force);
}

void GravityScaleRandom::OnStart() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  // Pieces fall at 0.8 to 1.2 times normal gravity, so two that start together drift apart.
  body->SetGravityScale(GameFoundation::Probabilities::GetRndBetween(0.8f, 1.2f));
  body->AddForce(force, engine::ForceMode2D::Impulse);
}

}  // namespace FruitNinja
