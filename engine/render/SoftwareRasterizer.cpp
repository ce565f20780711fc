#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/PictureDecoders.h"
#include "engine/render/RasterDraw.h"
#include "engine/render/Texture.h"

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

// A local rectangle that holds everything a command draws (a line's width and a glyph's extent
// included).
Rect LocalExtent(const DrawCommand& c) {
  auto around = [](const std::vector<Vec2>& points, float grow) {
    Rect r{points.front(), points.front()};
    for (Vec2 p : points) {
      r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
      r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return Rect{r.min - Vec2{grow, grow}, r.max + Vec2{grow, grow}};
  };
  if (auto* shape = std::get_if<ShapeDraw>(&c.payload)) {
    if (shape->kind != ShapeKind::Polygon) return shape->bounds;
    return shape->points.empty() ? Rect{} : around(shape->points, 0);
  }
  if (auto* line = std::get_if<LineDraw>(&c.payload)) {
    if (line->points.empty()) return {};
    float width = 0.1f;
    for (float w : line->widths) width = std::max(width, w);
    return around(line->points, width);
  }
  if (auto* picture = std::get_if<PictureDraw>(&c.payload)) return picture->bounds;
  const auto& text = std::get<TextDraw>(c.payload);
  std::shared_ptr<const Font> font = text.font ? text.font : Font::Default();
  if (!font || text.glyphs.empty()) return {};
  std::vector<Vec2> corners;
  for (const TextGlyph& g : text.glyphs) {
    const Font::Glyph& glyph = font->GetGlyph(g.codepoint, text.pixelSize);
    corners.push_back(
        {g.pen.x + glyph.left * text.scale, g.pen.y + (glyph.top - glyph.height) * text.scale});
    corners.push_back(
        {g.pen.x + (glyph.left + glyph.width) * text.scale, g.pen.y + glyph.top * text.scale});
  }
  return around(corners, 0);
}

// A frame's drawing in order: a clear to a colour, or a command through a view.
struct Step {
  const DrawCommand* command = nullptr;  // null: clear
  Affine2D view;
  Pixel clear = 0;
};

// Whether an upright local rectangle covers every pixel centre of the frame deep enough for
// full coverage (its soft edge lies outside the frame).
bool CoversFrame(const Affine2D& toScreen, const Rect& local, int width, int height) {
  if (toScreen.b != 0 || toScreen.c != 0) return false;
  Rect s = raster::ScreenBounds(toScreen, local);
  constexpr float kSlack = 1e-3f;
  return s.min.x <= kSlack && s.min.y <= kSlack && s.max.x >= width - kSlack &&
         s.max.y >= height - kSlack;
}

// Whether a command paints every pixel of the frame opaquely, so nothing drawn before it shows.
bool HidesWhatCameBefore(const DrawCommand& c, const Affine2D& view, int width, int height) {
  if (c.fill.method != FillMethod::None || c.color.a < 1) return false;
  if (c.clip) {
    std::optional<Box> clip = ClipBox(c, view, height);
    if (clip->x0 > 0 || clip->y0 > 0 || clip->x1 < width || clip->y1 < height) return false;
  }
  const Affine2D toScreen = view * c.transform;
  if (auto* shape = std::get_if<ShapeDraw>(&c.payload)) {
    bool outlined = shape->outlineWidth > 0 && shape->outlineColor.a > 0;
    return shape->kind == ShapeKind::Rect && shape->filled && shape->cornerRadius <= 0 &&
           (!outlined || shape->outlineColor.a >= 1) &&
           CoversFrame(toScreen, shape->bounds, width, height);
  }
  if (auto* picture = std::get_if<PictureDraw>(&c.payload)) {
    // Opacity needs the pixels, so only a picture covering the frame is asked.
    return picture->texture && CoversFrame(toScreen, picture->bounds, width, height) &&
           picture->texture->opaque();
  }
  return false;
}

// The frame's steps from the last one that covers the whole frame: a full-screen backdrop
// makes every camera clear and command before it invisible, so they are not drawn at all.
std::vector<Step> VisibleSteps(const DrawList& frame, int width, int height) {
  std::vector<Step> steps;
  steps.push_back({nullptr, {}, PackPixel(0, 0, 0, 255)});
  const auto& commands = frame.commands();
  auto firstScreen = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
    return c.key.space == DrawSpace::Screen;
  });
  for (const CameraView& camera : frame.cameras()) {
    if (camera.clear) {
      Color bg = camera.background;
      bg.a = 1;
      steps.push_back({nullptr, {}, PremultipliedPixel(bg)});
    }
    Affine2D view = camera.WorldToScreen(width, height);
    for (auto it = commands.begin(); it != firstScreen; ++it) steps.push_back({&*it, view, 0});
  }
  for (auto it = firstScreen; it != commands.end(); ++it) steps.push_back({&*it, Affine2D{}, 0});
  for (size_t i = steps.size(); i-- > 1;) {
    if (!steps[i].command || HidesWhatCameBefore(*steps[i].command, steps[i].view, width, height)) {
      steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  return steps;
}

void RenderBand(const DrawList& frame, const std::vector<Step>& steps, const Target& target,
                const SoftwareRasterizer::CommandObserver* observe) {
  raster::LineScratch scratch;
  const DrawCommand* first = frame.commands().data();
  for (const Step& step : steps) {
    if (!step.command) {
      FillRows(target, step.clear);
      continue;
    }
    size_t index = static_cast<size_t>(step.command - first);
    if (observe) (*observe)(index, false);
    DrawCommandInto(target, *step.command, step.view, scratch);
    if (observe) (*observe)(index, true);
  }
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

// The pixels of the pictures drawn are asked for here, on the calling thread, before any band
// starts: a picture that cannot be decoded is then logged from this thread only. Pictures still
// to decode are shared out: the decoding threads take all but the first, this thread the first
// and any they have not begun, then it waits for the rest.
void PreparePictures(const std::vector<Step>& steps) {
  std::vector<const std::shared_ptr<const Texture>*> waiting;
  for (const Step& step : steps)
    if (step.command)
      if (auto* picture = std::get_if<PictureDraw>(&step.command->payload))
        if (picture->texture && !picture->texture->pixelsReady())
          waiting.push_back(&picture->texture);
  for (size_t i = 1; i < waiting.size(); ++i) PictureDecoders::Hurry(*waiting[i]);
  for (const auto* texture : waiting) (*texture)->DecodeIfPending();
  for (const auto* texture : waiting) (*texture)->image();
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
  const std::vector<Step> steps = VisibleSteps(frame, target.width(), target.height());
  PreparePictures(steps);
  int bands = std::min(threads_, target.height());
  if (bands <= 1) {
    RenderBand(frame, steps, Target{&target, 0, target.height()}, nullptr);
  } else {
    PrepareGlyphs(frame);
    std::vector<std::thread> workers;
    for (int i = 0; i < bands; ++i) {
      Target band{&target, target.height() * i / bands, target.height() * (i + 1) / bands};
      workers.emplace_back([&frame, &steps, band] { RenderBand(frame, steps, band, nullptr); });
    }
    for (auto& w : workers) w.join();
  }
  PictureDecoders::FrameDrawn();
}

bool SoftwareRasterizer::DrawAlone(const DrawCommand& command, const Affine2D& spaceToScreen,
                                   int width, int height, Image& out, int& left, int& top) {
  Rect screen = raster::ScreenBounds(spaceToScreen * command.transform, LocalExtent(command));
  Box box;
  box.x0 = std::max(static_cast<int>(std::floor(screen.min.x)) - 1, 0);
  box.x1 = std::min(static_cast<int>(std::ceil(screen.max.x)) + 1, width);
  box.y0 = std::max(static_cast<int>(std::floor(height - screen.max.y)) - 1, 0);
  box.y1 = std::min(static_cast<int>(std::ceil(height - screen.min.y)) + 1, height);
  if (std::optional<Box> clip = ClipBox(command, spaceToScreen, height)) {
    box.x0 = std::max(box.x0, clip->x0);
    box.y0 = std::max(box.y0, clip->y0);
    box.x1 = std::min(box.x1, clip->x1);
    box.y1 = std::min(box.y1, clip->y1);
  }
  if (box.empty()) return false;
  out.Resize(box.x1 - box.x0, box.y1 - box.y0);
  out.Fill(0);
  // The small image's screen space is the frame's moved to its bottom left corner.
  Affine2D shift;
  shift.tx = -static_cast<float>(box.x0);
  shift.ty = -static_cast<float>(height - box.y1);
  raster::LineScratch scratch;
  DrawCommandInto(Target{&out, 0, out.height()}, command, shift * spaceToScreen, scratch);
  left = box.x0;
  top = box.y0;
  return true;
}

void SoftwareRasterizer::RenderObserved(const DrawList& frame, Image& target,
                                        const CommandObserver& observe) const {
  if (target.width() != frame.width() || target.height() != frame.height())
    target.Resize(frame.width(), frame.height());
  if (target.empty()) return;
  RenderBand(frame, VisibleSteps(frame, target.width(), target.height()),
             Target{&target, 0, target.height()}, &observe);
}

}  // namespace engine
