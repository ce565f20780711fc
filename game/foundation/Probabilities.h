#pragma once
// Random helpers shared by rewards, voices and the mini-games. They draw from the engine's one
// generator, so a seeded run (--seed, tests) is repeatable.
#include "engine/core/Math.h"

namespace GameFoundation {

struct Vector2Int {
  int x = 0, y = 0;
};
struct Vector3Int {
  int x = 0, y = 0, z = 0;
};

class Probabilities {
 public:
  // [min, max) for integers; min when they are equal.
  static int GetRndBetween(int min, int max);
  // min + (max - min) * u with u in [0, 1).
  static float GetRndBetween(float min, float max);
  static double NextDouble();
  static float NextFloat();
  // True with probability value for 0 < value <= 1; false otherwise.
  static bool IsLucky(float value);
  static engine::Vec2 GetRandomVector(engine::Vec2 min, engine::Vec2 max);
  static engine::Vec3 GetRandomVector(engine::Vec3 min, engine::Vec3 max);
  static Vector2Int GetRandomVector(Vector2Int min, Vector2Int max);
  static Vector3Int GetRandomVector(Vector3Int min, Vector3Int max);
};

}  // namespace GameFoundation
