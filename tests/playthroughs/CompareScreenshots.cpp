// Compares two screenshots of the same moment: the window's read-back and the headless frame.
// They should agree but for the last bit of colour conversion; a wrong frame (a blank window, a
// shifted picture, a missing layer) differs in many pixels. Exit 0 when they agree.
//
//   compare_screenshots WINDOW.png HEADLESS.png
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"

namespace {
constexpr int kChannelTolerance = 24;    // per channel, 0..255
constexpr double kMostPixels = 0.995;    // share of pixels within the tolerance
constexpr double kMeanDifference = 2.0;  // mean channel difference over the whole frame

int Channel(engine::Pixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: compare_screenshots WINDOW.png HEADLESS.png\n");
    return 2;
  }
  engine::Image a, b;
  std::string error;
  if (!engine::LoadImageFile(argv[1], a, error) || !engine::LoadImageFile(argv[2], b, error)) {
    std::fprintf(stderr, "compare_screenshots: %s\n", error.c_str());
    return 2;
  }
  if (a.width() != b.width() || a.height() != b.height()) {
    std::fprintf(stderr, "compare_screenshots: %dx%d against %dx%d\n", a.width(), a.height(),
                 b.width(), b.height());
    return 1;
  }
  long long close = 0;
  double total = 0;
  const long long count = static_cast<long long>(a.width()) * a.height();
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      int worst = 0;
      for (int shift : {0, 8, 16}) {
        int d = std::abs(Channel(a.at(x, y), shift) - Channel(b.at(x, y), shift));
        total += d;
        if (d > worst) worst = d;
      }
      if (worst <= kChannelTolerance) ++close;
    }
  const double share = count ? static_cast<double>(close) / count : 1;
  const double mean = count ? total / (3.0 * count) : 0;
  std::printf("compare_screenshots: %.4f of the pixels agree, mean difference %.3f\n", share, mean);
  return share >= kMostPixels && mean <= kMeanDifference ? 0 : 1;
}
