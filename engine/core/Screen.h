#pragma once
// The size of the drawing surface in pixels (the window, or the headless frame). Screen positions
// have their origin at the bottom left with y up.

namespace engine {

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

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace engine
