#pragma once
// Whether a loop joins cleanly: the step from its last sample back to its first, against the
// largest step the music itself takes within `window` samples either side of the join. A loop
// cut where the wave is mid-cycle jumps far further than any of its neighbouring steps.
#include <cstddef>
#include <vector>

namespace music_tests {

struct SeamReport {
  float seamStep = 0;     // |first - last|
  float largestNear = 0;  // the largest step among the neighbours
  bool clean() const { return seamStep <= largestNear; }
};

SeamReport MeasureSeam(const std::vector<float>& loop, size_t window);

}  // namespace music_tests
