#pragma once
// The one process-wide generator. Seeded from the system unless a seed is given, so that
// headless runs and tests are repeatable.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static void SeedFromSystem();
  // Whole number in [minInclusive, maxExclusive); returns minInclusive for an empty range.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [min, max].
  static float Range(float min, float max);
  static float Value01();
  static std::mt19937_64& generator();
};

}  // namespace engine
