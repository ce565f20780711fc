#pragma once
// The size of the drawing surface in pixels (the window, or the headless frame), and the
// display's refresh rate. Screen positions have their origin at the bottom left with y up.

namespace engine {

// Frames per second as a ratio (59.94 Hz is 60000 / 1001); 0 / 1 when the display did not say.
struct RefreshRate {
  int numerator = 0;
  int denominator = 1;
  double value() const {
    return denominator > 0 && numerator > 0 ? static_cast<double>(numerator) / denominator : 0;
  }
};

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float aspect() { return height_ > 0 ? static_cast<float>(width_) / height_ : 1.0f; }
  static void SetSize(int width, int height) {
    if (width > 0 && height > 0) {
      width_ = width;
      height_ = height;
    }
  }
  // The window sets it from its display; headless runs keep 60 Hz.
  static RefreshRate refreshRate() { return refreshRate_; }
  static void SetRefreshRate(RefreshRate rate) { refreshRate_ = rate; }

 private:
  static inline RefreshRate refreshRate_{60, 1};
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace engine
