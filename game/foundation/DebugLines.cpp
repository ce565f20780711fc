/*
 * Keeps debug lines in one shared queue, oldest first, until they have been drawn and have
 * expired.
 */
#include "game/foundation/DebugLines.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace GameFoundation {

namespace {
struct Store {
  std::deque<DebugLine> lines;
  size_t dropped = 0;
};
Store& TheStore() {
  static Store store;
  return store;
}
double Now() {
  auto* e = engine::Engine::CurrentOrNull();
  return e ? e->time().timeAsDouble() : 0.0;
}
}  // namespace

void DebugLines::Add(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration) {
  Store& s = TheStore();
  if (s.lines.size() >= kCapacity) {
    s.lines.pop_front();
    ++s.dropped;
  }
  // A negative duration counts as zero. At game time 10, a duration of 2 expires at 12.
  s.lines.push_back({start, end, color, Now() + std::max(0.0f, duration), false});
}

void DebugLines::BeginDraw(double now) {
  auto& lines = TheStore().lines;
  // Erasing must come before marking: a zero-duration line has already expired when drawn, and
  // only its unset flag keeps it for one draw.
  std::erase_if(lines, [now](const DebugLine& l) { return l.drawn && l.expiresAt <= now; });
  for (auto& l : lines) l.drawn = true;
}

const std::deque<DebugLine>& DebugLines::Lines() { return TheStore().lines; }

size_t DebugLines::droppedCount() { return TheStore().dropped; }

void DebugLines::Clear() {
  TheStore().lines.clear();
  TheStore().dropped = 0;
}

}  // namespace GameFoundation
