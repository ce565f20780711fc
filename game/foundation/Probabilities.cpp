/*
 * Turns draws from the engine's shared generator into numbers, chances and vectors. Float results
 * are built on NextFloat, which narrows NextDouble, while whole-number ranges go to the engine's
 * Range. The vector overloads call GetRndBetween once per axis.
 */
#include "game/foundation/Probabilities.h"

#include <random>

#include "engine/core/Random.h"

namespace GameFoundation {

double Probabilities::NextDouble() {
  return std::generate_canonical<double, 53>(engine::Random::generator());
}

float Probabilities::NextFloat() {
  float u = static_cast<float>(NextDouble());
  return u < 1.0f ? u : 0.0f;  // rounding to float may reach 1; the range stays half-open
}

int Probabilities::GetRndBetween(int min, int max) { return engine::Random::Range(min, max); }

// With min 2, max 6 and a draw of 0.25 the result is 3.
float Probabilities::GetRndBetween(float min, float max) { return min + (max - min) * NextFloat(); }

// Out-of-range chances return before drawing, so they do not advance the generator.
bool Probabilities::IsLucky(float value) {
  if (value <= 0 || value > 1) return false;
  return NextDouble() < value;
}

// x is drawn first, then y; swapping them changes what a seeded run yields.
engine::Vec2 Probabilities::GetRandomVector(engine::Vec2 min, engine::Vec2 max) {
  float x = GetRndBetween(min.x, max.x);
  float y = GetRndBetween(min.y, max.y);
  return {x, y};
}

engine::Vec3 Probabilities::GetRandomVector(engine::Vec3 min, engine::Vec3 max) {
  float x = GetRndBetween(min.x, max.x);
  float y = GetRndBetween(min.y, max.y);
  float z = GetRndBetween(min.z, max.z);
  return {x, y, z};
}

Vector2Int Probabilities::GetRandomVector(Vector2Int min, Vector2Int max) {
  int x = GetRndBetween(min.x, max.x);
  int y = GetRndBetween(min.y, max.y);
  return {x, y};
}

Vector3Int Probabilities::GetRandomVector(Vector3Int min, Vector3Int max) {
  int x = GetRndBetween(min.x, max.x);
  int y = GetRndBetween(min.y, max.y);
  int z = GetRndBetween(min.z, max.z);
  return {x, y, z};
}

}  // namespace GameFoundation
