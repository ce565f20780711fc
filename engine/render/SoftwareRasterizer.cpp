/*
 * Renders a draw list into an image on the CPU, splitting the rows into bands with one thread
 * each. Every band replays the whole frame for its own rows: a black fill, then the world commands
 * once per camera, then the screen commands once on top. The threads share the frame without
 * locks, which relies on glyphs being made beforehand. Image rows run downwards while screen
 * coordinates run upwards.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/RasterDraw.h"

namespace engine {

namespace {
using raster::Box;
using raster::Target;

std::optional<Box> ClipBox(const DrawCommand& c, const Affine2D& spaceToScreen, int height) {
  // No value means unclipped, which differs from an empty box.
  if (!c.clip) return std::nullopt;
  // Exact for cameras that are not rotated, the only kind interface clipping meets.
  Rect s = raster::ScreenBounds(spaceToScreen, *c.clip);
  Box b;
  b.x0 = static_cast<int>(std::lround(s.min.x));
  b.x1 = static_cast<int>(std::lround(s.max.x));
  // Flipping y swaps the edges: at height 600 a clip from y 100 to 300 covers rows 300 to 500.
  b.y0 = static_cast<int>(std::lround(height - s.max.y));
  b.y1 = static_cast<int>(std::lround(height - s.min.y));
  return b;
}

void DrawCommandInto(const Target& target, const DrawCommand& c, const Affine2D& spaceToScreen,
                     raster::LineScratch& scratch) {
  raster::Job job{c, spaceToScreen * c.transform, {}, ClipBox(c, spaceToScreen, target.height())};
  // Derived from toScreen, so it can only be filled in once the job holds that.
  job.toLocal = job.toScreen.Inverse();
  std::visit(
      [&](const auto& payload) {
        using T = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<T, ShapeDraw>)
          raster::DrawShape(target, job, payload);
        else if constexpr (std::is_same_v<T, LineDraw>)
          raster::DrawLine(target, job, payload, scratch);
        else if constexpr (std::is_same_v<T, PictureDraw>)
          raster::DrawPicture(target, job, payload);
        else
          raster::DrawText(target, job, payload);
      },
      c.payload);
}

void FillRows(const Target& target, Pixel p) {
  for (int y = target.rowBegin; y < target.rowEnd; ++y) {
    Pixel* row = target.image->row(y);
    std::fill(row, row + target.width(), p);
  }
}

void RenderBand(const DrawList& frame, const Target& target) {
  raster::LineScratch scratch;
  FillRows(target, PackPixel(0, 0, 0, 255));
  const auto& commands = frame.commands();
  // Relies on the list being sorted with world commands first: everything from the first screen
  // command on is drawn without a camera. If there is none, this is the end and the last loop does
  // nothing.
  auto firstScreen = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
    return c.key.space == DrawSpace::Screen;
  });
  for (const CameraView& camera : frame.cameras()) {
    // A clearing camera covers all that earlier cameras drew, with its background forced opaque;
    // one that does not clear draws over their result.
    if (camera.clear) {
      Color bg = camera.background;
      bg.a = 1;
      FillRows(target, PremultipliedPixel(bg));
    }
    Affine2D view = camera.WorldToScreen(target.width(), target.height());
    for (auto it = commands.begin(); it != firstScreen; ++it)
      DrawCommandInto(target, *it, view, scratch);
  }
  for (auto it = firstScreen; it != commands.end(); ++it)
    DrawCommandInto(target, *it, Affine2D{}, scratch);
}

// Glyph pictures are made on first use; making them before the threads start keeps the font
// caches read-only while bands draw in parallel.
void PrepareGlyphs(const DrawList& frame) {
  for (const DrawCommand& c : frame.commands())
    if (auto* text = std::get_if<TextDraw>(&c.payload)) {
      std::shared_ptr<const Font> font = text->font ? text->font : Font::Default();
      if (!font) continue;
      for (const TextGlyph& g : text->glyphs) font->GetGlyph(g.codepoint, text->pixelSize);
    }
}
}  // namespace

SoftwareRasterizer::SoftwareRasterizer(int threads) : threads_(std::max(1, threads)) {}

int SoftwareRasterizer::DefaultThreads() {
  // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into 1.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void SoftwareRasterizer::Render(const DrawList& frame, Image& target) const {
  if (target.width() != frame.width() || target.height() != frame.height())
    target.Resize(frame.width(), frame.height());
  if (target.empty()) return;
  // Never more bands than rows, so no band is empty.
  int bands = std::min(threads_, target.height());
  // A single band runs on the calling thread and needs no glyphs prepared, as no other thread is
  // started here.
  if (bands <= 1) {
    RenderBand(frame, Target{&target, 0, target.height()});
    return;
  }
  PrepareGlyphs(frame);
  std::vector<std::thread> workers;
  for (int i = 0; i < bands; ++i) {
    // Each band ends where the next begins, by the same formula, so no row is missed or shared.
    // Ten rows in three bands give 0-3, 3-6 and 6-10.
    Target band{&target, target.height() * i / bands, target.height() * (i + 1) / bands};
    // The band is copied because the loop variable is gone before the thread finishes; the frame
    // can be a reference because all threads are joined before returning.
    workers.emplace_back([&frame, band] { RenderBand(frame, band); });
  }
  // Destroying a thread that was not joined would end the program, and the image is complete only
  // after the last one finishes.
  for (auto& w : workers) w.join();
}

}  // namespace engine
