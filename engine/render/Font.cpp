/*
 * Opens font files through SDL_ttf and turns glyphs into coverage masks. Metrics, kerning and
 * glyphs all go through Face, which opens the file once per pixel size; the font owns these faces
 * and closes them when destroyed. Const methods fill both caches without a lock, so calls on one
 * font must not overlap across threads.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;

bool EnsureTtf() {
  // Runs once; a failed start is remembered and not tried again.
  static const bool ready = TTF_WasInit() || TTF_Init() == 0;
  return ready;
}
}  // namespace

Font::Font(std::string file) : file_(std::move(file)) {}

Font::~Font() {
  for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::Open(const std::string& file, std::string& error) {
  if (!EnsureTtf()) {
    error = TTF_GetError();
    return nullptr;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file";
    return nullptr;
  }
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<Font> font(new Font(file));
  // Opening one size proves the file is a font we can read.
  if (!font->Face(32)) {
    error = TTF_GetError();
    return nullptr;
  }
  return font;
}

// A failure is kept as well, so it is logged once and later calls return null quietly.
std::shared_ptr<Font> Font::Default() {
  static const std::shared_ptr<Font> font = [] {
    std::string error;
    std::shared_ptr<Font> f = Open(kDefaultFile, error);
    if (!f) Log::Error(std::string("Cannot load the default font ") + kDefaultFile + ": " + error);
    return f;
  }();
  return font;
}

// Sizes 512 and 600 share one face after clamping. A failed open is not stored, so the map holds
// no nulls for the destructor to close and the next call tries again.
TTF_Font* Font::Face(int pixelSize) const {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (auto it = faces_.find(pixelSize); it != faces_.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(file_.c_str(), pixelSize);
  if (face) faces_[pixelSize] = face;
  return face;
}

Font::LineMetrics Font::Metrics(int pixelSize) const {
  LineMetrics m;
  if (TTF_Font* face = Face(pixelSize)) {
    m.ascent = TTF_FontAscent(face);
    // SDL_ttf reports descent as negative below the baseline.
    m.descent = -TTF_FontDescent(face);
    m.lineSkip = TTF_FontLineSkip(face);
  }
  return m;
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) const {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  auto key = std::make_pair(pixelSize, codepoint);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // The entry goes in before rendering, so each early return leaves a cached glyph, blank or
  // partly filled, that is not retried. Map nodes do not move, so returned references survive
  // later insertions.
  Glyph& glyph = glyphs_[key];
  TTF_Font* face = Face(pixelSize);
  if (!face) return glyph;
  uint32_t shown = TTF_GlyphIsProvided32(face, codepoint) ? codepoint : uint32_t('?');
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(face, shown, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
  glyph.advance = advance;
  // SDL_ttf lays a single glyph out from the pen (or from its left bearing when that is
  // negative), with the baseline at the font's ascent from the top.
  glyph.left = std::min(0, minx);
  glyph.top = TTF_FontAscent(face);
  // Blank characters keep their advance but get no mask.
  if (shown == ' ' || maxx <= minx) return glyph;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, shown, SDL_Color{255, 255, 255, 255});
  if (!rendered) return glyph;
  // RGBA32 fixes the byte order as R, G, B, A on any platform, so the coverage is byte 3 of each
  // pixel.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return glyph;
  glyph.width = rgba->w;
  glyph.height = rgba->h;
  glyph.coverage.resize(size_t(rgba->w) * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by pitch, which may include padding; the mask is packed without any.
    const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) glyph.coverage[size_t(y) * rgba->w + x] = src[x * 4 + 3];
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return glyph;
}

int Font::Kerning(uint32_t previous, uint32_t next, int pixelSize) const {
  TTF_Font* face = Face(pixelSize);
  return face ? TTF_GetFontKerningSizeGlyphs32(face, previous, next) : 0;
}

}  // namespace engine
