#pragma once
// Draws a frame's draw list into an RGBA image in software: anti-aliased shapes, lines,
// pictures (bilinear, tiled, flipped, filled) and text, blended with premultiplied alpha. The
// same pixels serve screenshots, headless visual checks and the window.
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class SoftwareRasterizer {
 public:
  // Bands of rows are drawn in parallel by this many threads; the result does not depend on it.
  explicit SoftwareRasterizer(int threads = 1);
  // The machine's cores, up to eight (more bands stop paying for their threads).
  static int DefaultThreads();

  // Resizes target to the frame's size and draws the frame: each camera's background and the
  // world through it in depth order, then the screen-space commands.
  // Everything before the last command that paints the whole frame opaquely (a full-screen
  // backdrop) is left out: it could not show.
  void Render(const DrawList& frame, Image& target) const;

  // Called around each command drawn (its index in the frame's commands; done false before,
  // true after), for finding what a frame's time goes to. Draws on the calling thread only.
  using CommandObserver = std::function<void(size_t index, bool done)>;
  void RenderObserved(const DrawList& frame, Image& target, const CommandObserver& observe) const;

  // Draws one command on its own into `out`, a transparent image of the pixels it can touch in a
  // frame of width x height (cut by its clip and the frame); left and top place it in the
  // frame. False when it touches nothing. For drawing paths that cannot express a command.
  static bool DrawAlone(const DrawCommand& command, const Affine2D& spaceToScreen, int width,
                        int height, Image& out, int& left, int& top);

 private:
  int threads_;
};

// A backend that keeps every frame as an image (headless runs with screenshots).
class SoftwareRenderBackend : public RenderBackend {
 public:
  explicit SoftwareRenderBackend(int threads = 1) : rasterizer_(threads) {}
  void Present(const DrawList& frame) override { rasterizer_.Render(frame, image_); }
  const Image& image() const { return image_; }

 private:
  SoftwareRasterizer rasterizer_;
  Image image_;
};

}  // namespace engine
