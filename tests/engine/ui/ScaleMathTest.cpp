/*
 * Checks the canvas scale computed from screen size, reference size and a match weight, for
 * ordinary screens and for degenerate input.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScaleMath.h"

namespace engine {
namespace {

TEST(ScaleForReference, ScreensOfSeveralSizes) {
  const Vec2 reference{1920, 1080};
  struct Case {
    Vec2 screen;
    float match, scale;
  };
  // Match 0 follows width and 1 follows height; between them the ratios blend geometrically: 3840
  // x 1080 at 0.5 gives sqrt(2 * 1) = 1.41421.
  const Case cases[] = {
      {{1920, 1080}, 0.5f, 1},     {{960, 540}, 0.3f, 0.5f},       {{3840, 1080}, 0, 2},
      {{3840, 1080}, 1, 1},        {{3840, 1080}, 0.5f, 1.41421f}, {{1080, 1920}, 0.5f, 1},
      {{2732, 2048}, 1, 1.89630f}, {{2732, 2048}, 0, 1.42292f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(ScaleForReference(c.screen, reference, c.match), c.scale, 1e-4f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST(ScaleForReference, DegenerateSizesGiveOne) {
  EXPECT_EQ(ScaleForReference({1280, 720}, {0, 1080}, 0.5f), 1);
  EXPECT_EQ(ScaleForReference({0, 0}, {1920, 1080}, 0.5f), 1);
  EXPECT_NEAR(ScaleForReference({1920, 2160}, {1920, 1080}, 7), 2, 1e-5f);  // match clamped
}

}  // namespace
}  // namespace engine
