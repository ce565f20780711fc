#pragma once
// Rich text as authored in labels: <color=#RRGGBB> or <color=#RRGGBBAA> (or a colour name such
// as red) ... </color>, nestable. <b>, <i>, <u>, <s> and <size=N> with their closing tags are
// accepted and have no visible effect; any other text in angle brackets is shown as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

// Splits the text into runs of one colour (neighbouring runs of the same colour are merged);
// base is the colour outside any tag.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

// Decodes UTF-8 into code points; a malformed byte becomes U+FFFD.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine
