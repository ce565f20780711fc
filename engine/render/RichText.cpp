/*
 * Splits authored label text into coloured runs, and decodes UTF-8 bytes into code points. The
 * parser scans left to right with a stack of open colours, and the top of the stack colours each
 * piece of text it emits. Tag and colour names match in any letter case. Decoding is a separate
 * step that knows nothing of tags, and the runs keep their text as the original bytes.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
struct NamedColor {
  const char* name;
  Color color;
};
constexpr NamedColor kNamedColors[] = {
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 0.5f, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 0.92f, 0.016f, 1}},
    {"orange", {1, 0.65f, 0, 1}},
    {"purple", {0.5f, 0, 0.5f, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"brown", {0.65f, 0.16f, 0.16f, 1}},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool ParseColorValue(std::string_view value, Color& out) {
  // Strips one pair of matching quotes. The size test keeps a lone quote from counting as both the
  // opening and the closing one.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    value = value.substr(1, value.size() - 2);
  if (!value.empty() && value[0] == '#') return Color::FromHex(std::string(value), out);
  std::string name = Lower(value);
  for (const NamedColor& c : kNamedColors)
    if (name == c.name) {
      out = c.color;
      return true;
    }
  return false;
}

bool IsIgnoredStyleTag(std::string_view tag) {
  std::string t = Lower(tag);
  if (t == "b" || t == "/b" || t == "i" || t == "/i" || t == "u" || t == "/u" || t == "s" ||
      t == "/s" || t == "/size")
    return true;
  // A bare "size=" with nothing after it is not a tag, so it is shown as text.
  return t.rfind("size=", 0) == 0 && t.size() > 5;
}

// Extends the last run when the colour is unchanged, so text cut up by ignored tags or a plain '<'
// still comes out as one run.
void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color)
    runs.back().text.append(text);
  else
    runs.push_back({std::string(text), color});
}
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  // The base colour stays at the bottom and is never popped, so back() is always valid. With a
  // white base, "a<color=red>b</color>c" gives a white "a", a red "b" and a white "c".
  std::vector<Color> stack{base};
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find('<', i);
    if (open == std::string_view::npos) {
      Append(runs, text.substr(i), stack.back());
      break;
    }
    Append(runs, text.substr(i, open - i), stack.back());
    size_t close = text.find('>', open + 1);
    // A '<' with no '>' after it, or another '<' before it, is plain text.
    size_t nextOpen = text.find('<', open + 1);
    if (close == std::string_view::npos ||
        (nextOpen != std::string_view::npos && nextOpen < close)) {
      // Only the '<' itself is emitted and scanning resumes right after it, so in "1 < 2 <b>x" the
      // later <b> is still recognised.
      Append(runs, text.substr(open, 1), stack.back());
      i = open + 1;
      continue;
    }
    std::string_view tag = text.substr(open + 1, close - open - 1);
    Color color;
    // An empty or unknown colour fails here and falls through to the last branch, which shows the
    // tag as written.
    if (tag.size() > 6 && Lower(tag.substr(0, 6)) == "color=" &&
        ParseColorValue(tag.substr(6), color)) {
      stack.push_back(color);
    } else if (Lower(tag) == "/color") {
      // A stray closing tag is dropped: the base colour cannot be closed.
      if (stack.size() > 1) stack.pop_back();
    } else if (!IsIgnoredStyleTag(tag)) {
      Append(runs, text.substr(open, close - open + 1), stack.back());
    }
    i = close + 1;
  }
  return runs;
}

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  constexpr uint32_t kReplacement = 0xFFFD;
  // The smallest code point that needs each length, indexed by the number of continuation bytes.
  // C0 80 decodes to 0, below 0x80, and is rejected as overlong.
  static constexpr uint32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
  std::vector<uint32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = text[i];
    // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a character.
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    if (extra == 0) {
      out.push_back(lead);
      ++i;
      continue;
    }
    // Checks that the last continuation byte lies inside the text, so a cut-off sequence is never
    // read past the end.
    bool ok = extra > 0 && i + extra < text.size();
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. E2 82 AC goes 0x2, 0x82, 0x20AC.
    uint32_t cp = ok ? lead & (0x3F >> extra) : 0;
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char next = text[i + k];
      ok = (next >> 6) == 0x2;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are as malformed as a broken byte.
    if (!ok || cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Skips one byte, not the whole sequence, so a valid character right after a broken one
      // survives. E2 82 at the end of the text gives two replacements.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

}  // namespace engine
