#pragma once
// A TrueType font (SDL_ttf) with its glyphs rendered once per pixel size and kept. The default
// font is DejaVu Sans, which covers Latin and Cyrillic; a font file that cannot be opened is
// reported once and the default font stands in.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
 public:
  static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // Opens a font file; null with the reason when it is missing or unreadable.
  static std::shared_ptr<Font> Open(const std::string& file, std::string& error);
  // The shared default font (null only when DejaVu Sans itself is missing, which is logged).
  static std::shared_ptr<Font> Default();

  const std::string& file() const { return file_; }

  struct LineMetrics {
    int ascent = 0;   // pixels above the baseline
    int descent = 0;  // pixels below it (positive)
    int lineSkip = 0;
  };
  LineMetrics Metrics(int pixelSize) const;

  // A glyph's coverage mask, placed relative to the pen on the baseline: its top-left corner is
  // at (pen.x + left, baseline + top) with y up.
  struct Glyph {
    int advance = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;  // rows from the top
  };
  // Characters the font lacks come out as '?'.
  const Glyph& GetGlyph(uint32_t codepoint, int pixelSize) const;
  int Kerning(uint32_t previous, uint32_t next, int pixelSize) const;

 private:
  explicit Font(std::string file);
  TTF_Font* Face(int pixelSize) const;

  std::string file_;
  mutable std::map<int, TTF_Font*> faces_;
  mutable std::map<std::pair<int, uint32_t>, Glyph> glyphs_;
};

}  // namespace engine
