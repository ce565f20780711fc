// Rich-text parsing into coloured runs, and UTF-8 decoding.
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using namespace engine;

namespace {

constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
// The hex alpha 80 is 128 of 255, slightly more than a half, so 0.5 wouldn't compare equal.
constexpr Color kHalfGreen{0, 1, 0, 128 / 255.0f};
constexpr Color kBlue{0, 0, 1, 1};

TEST(RichTextTest, ParsesTable) {
  struct Row {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Text with the same colour is joined into one run, so dropped tags such as b, i and size leave
  // no break, and neither does a stray closing tag. An unknown tag stays as plain text. A bad
  // colour value also stays as text, though its closing tag is still removed. Nested colours
  // return to the outer one.
  const Row rows[] = {
      {"plain", {{"plain", kBase}}},
      {"", {}},
      {"a <color=#FF0000>red</color> b", {{"a ", kBase}, {"red", kRed}, {" b", kBase}}},
      {"<color=#00FF0080>half</color>", {{"half", kHalfGreen}}},
      {"<COLOR=#ff0000>x</Color>", {{"x", kRed}}},
      {"<color=\"#0000FF\">q</color>", {{"q", kBlue}}},
      {"<color=red>n</color>", {{"n", kRed}}},
      {"<color=#FF0000>r<color=#0000FF>b</color>r</color>",
       {{"r", kRed}, {"b", kBlue}, {"r", kRed}}},
      {"<color=#FF0000>open to the end", {{"open to the end", kRed}}},
      {"<b>bold</b> and <i>it</i> <size=40>big</size>", {{"bold and it big", kBase}}},
      {"x</color>y", {{"xy", kBase}}},
      {"a <wave>b</wave>", {{"a <wave>b</wave>", kBase}}},
      {"<color=#GG0000>bad</color>", {{"<color=#GG0000>bad", kBase}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", kBase}}},
      {"a <b", {{"a <b", kBase}}},
      {"<<color=#FF0000>x</color>", {{"<", kBase}, {"x", kRed}}},
      {"Привет, <color=#FF0000>мир</color>!", {{"Привет, ", kBase}, {"мир", kRed}, {"!", kBase}}},
  };
  for (const Row& r : rows) EXPECT_EQ(ParseRichText(r.text, kBase), r.runs) << r.text;
}

TEST(RichTextTest, DecodesUtf8AndReplacesMalformedBytes) {
  // The characters take one, two, three and four bytes, so each sequence length is covered.
  EXPECT_EQ(DecodeUtf8("aЖ€😀"), (std::vector<uint32_t>{'a', 0x416, 0x20AC, 0x1F600}));
  EXPECT_EQ(DecodeUtf8("\xD0"), std::vector<uint32_t>{0xFFFD});                // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));  // overlong
  // After a bad byte, decoding goes on with the very next one.
  EXPECT_EQ(DecodeUtf8("\xFFz"), (std::vector<uint32_t>{0xFFFD, 'z'}));
  // These bytes would encode the surrogate U+D800, which UTF-8 forbids. Each of the three bytes
  // gets its own replacement.
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), (std::vector<uint32_t>{0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace
