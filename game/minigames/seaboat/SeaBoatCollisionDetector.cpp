/*
 * Counts entries and exits of the trigger for PathClear.
 */
#include "game/minigames/seaboat/SeaBoatCollisionDetector.h"

namespace SeaBoatTraveling {

void SeaBoatCollisionDetector::Describe(engine::TypeBuilder<SeaBoatCollisionDetector>&) {}

void SeaBoatCollisionDetector::OnTriggerEnter2D(engine::Collider2D&) { ++inside_; }

void SeaBoatCollisionDetector::OnTriggerExit2D(engine::Collider2D&) {
  // A negative count would make PathClear report an empty lane as taken.
  if (inside_ > 0) --inside_;
}

}  // namespace SeaBoatTraveling
