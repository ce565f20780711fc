/*
 * Compares the jump across a loop's join with the steps beside it.
 */
#include "tests/game/music/LoopSeam.h"

#include <algorithm>
#include <cmath>

namespace music_tests {

SeamReport MeasureSeam(const std::vector<float>& loop, size_t window) {
  SeamReport report;
  const size_t n = loop.size();
  if (n < 2) return report;
  report.seamStep = std::fabs(loop.front() - loop.back());
  // Keeps every index inside the loop: 10 samples allow 4 steps a side, while 2 or 3 allow none
  // and leave largestNear at 0.
  window = std::min(window, n / 2 - (n / 2 > 0 ? 1 : 0));
  auto step = [&](size_t i) { return std::fabs(loop[i + 1] - loop[i]); };
  for (size_t k = 0; k < window; ++k) {
    report.largestNear = std::max(report.largestNear, step(k));          // after the join
    report.largestNear = std::max(report.largestNear, step(n - 2 - k));  // before it
  }
  return report;
}

}  // namespace music_tests
