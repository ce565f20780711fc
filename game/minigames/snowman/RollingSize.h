#pragma once
// The scale of a rolled snowball at the start and at its goal, shared by the two physics balls,
// and the gate that lets a ball roll only during its own scenario step.
#include "engine/core/FieldCodec.h"

struct RollingSize {
  float min = 0.5f;
  float max = 1.0f;
  RollingSize() = default;
  RollingSize(float minimum, float maximum) : min(minimum), max(maximum) {}
  float Dif() const { return max - min; }
  // The scale at this progress (0 at the start, 1 at the goal), never beyond the two ends.
  float At(float progress) const;
  static void Describe(engine::StructBuilder<RollingSize>& b) {
    b.Field("min", &RollingSize::min).Field("max", &RollingSize::max);
  }
};

// Open when the mission is at `scenarioStep` with "CompleteAction" at `completeAction`; a gate
// with either number 0 never opens. Without a mission it answers `withoutMission`.
bool SnowballRollOn(int scenarioStep, int completeAction, bool withoutMission);

// 1 - distance / initialDistance, kept within [0, 1] so a ball that overshoots or starts on its
// goal never gets a negative mass or a division by zero.
float SnowballProgress(float distance, float initialDistance);
