/*
 * Throws a fruit once at its start and ends it at the first touch of the blade. The slice puts the
 * pieces in the fruit's place, destroys the fruit and reports to FruitNinjaManager, which also
 * times the removal of the pieces.
 */
#include "game/minigames/fruitninja/Fruit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/foundation/Probabilities.h"
#include "game/minigames/fruitninja/FruitNinjaManager.h"

namespace FruitNinja {

void Fruit::Describe(engine::TypeBuilder<Fruit>& b) {
  b.Field("fruitSlicedPrefab", &Fruit::fruitSlicedPrefab)
      .Field("startForce", &Fruit::startForce)
      .Field("piecesLife", &Fruit::piecesLife);
}

void Fruit::OnStart() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body) return;
  const float radians = transform().rotation() * 3.14159265f / 180.0f;
  // The up direction follows the rotation: 0 degrees gives (0, 1) and 90 degrees gives (-1, 0), so
  // turning a throw point aims the fruit.
  const engine::Vec2 up{-std::sin(radians), std::cos(radians)};
  const float size = GameFoundation::Probabilities::GetRndBetween(startForce.x, startForce.y);
  body->AddForce(up * size, engine::ForceMode2D::Impulse);
}

void Fruit::OnTriggerEnter2D(engine::Collider2D& other) {
  if (sliced_ || !other.gameObject().CompareTag(kBladeTag)) return;
  // Set before anything else, so another touch by the blade cannot count the same fruit twice.
  sliced_ = true;
  if (auto* prefab = fruitSlicedPrefab.Get()) {
    // The pieces go under the fruit's parent, not the fruit, which is destroyed just below and
    // would take its children with it.
    if (auto* pieces = engine::Instantiate(*prefab, transform().parent())) {
      pieces->transform().SetPosition(transform().position());
      pieces->transform().SetRotation(transform().rotation());
      pieces->SetActive(true);
      FruitNinjaManager::RemoveLater(pieces, piecesLife);
    }
  }
  engine::GameObject::Destroy(&gameObject());
  FruitNinjaManager::CountSlice();
}

}  // namespace FruitNinja
