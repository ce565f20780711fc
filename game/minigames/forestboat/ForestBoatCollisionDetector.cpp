/*
 * Counts the objects that overlap the area, leaving out those with the excluded tag.
 */
#include "game/minigames/forestboat/ForestBoatCollisionDetector.h"

#include "engine/physics/Collider2D.h"

namespace ForestBoat {

void ForestBoatCollisionDetector::Describe(engine::TypeBuilder<ForestBoatCollisionDetector>&) {}

void ForestBoatCollisionDetector::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(notDetectedTag)) ++inside_;
}

void ForestBoatCollisionDetector::OnTriggerExit2D(engine::Collider2D& other) {
  // The count must not drop below zero, or PathClear would report an empty lane as taken.
  if (!other.gameObject().CompareTag(notDetectedTag) && inside_ > 0) --inside_;
}

}  // namespace ForestBoat
