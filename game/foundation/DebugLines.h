#pragma once
// The lines asked for through Dbg.DrawLine and Dbg.DrawRay, kept until they have been drawn
// and their time is up. The store is capped: when nothing draws them (the overlay is off) or a
// caller asks for lines every frame with long durations, the oldest give way, so it never grows
// without bound.
#include <cstddef>
#include <deque>

#include "engine/core/Math.h"

namespace GameFoundation {

struct DebugLine {
  engine::Vec3 start;
  engine::Vec3 end;
  engine::Color color = engine::Color::White();
  double expiresAt = 0;  // game time
  bool drawn = false;
};

class DebugLines {
 public:
  static constexpr size_t kCapacity = 4096;

  static void Add(engine::Vec3 start, engine::Vec3 end, engine::Color color, float duration);
  // Drops the lines that were drawn and whose time is up, then marks the rest as drawn: call it
  // once per drawn frame, and draw what Lines() holds afterwards.
  static void BeginDraw(double now);
  static const std::deque<DebugLine>& Lines();
  // Lines dropped because the store was full, since the last Clear.
  static size_t droppedCount();
  static void Clear();
};

}  // namespace GameFoundation
