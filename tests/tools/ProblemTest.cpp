/*
 * Pins three pieces of the validator by calling them directly on literal texts, without a content
 * folder or a running engine. One test covers how a logged error is split into file, path and
 * message, another how a problem list drops repeats. The last covers which texts count as content
 * paths and which fields hold voice keys.
 */
#include <gtest/gtest.h>

#include "tools/validator/ContentScan.h"
#include "tools/validator/Problem.h"

namespace validator_tests {
namespace {

TEST(ProblemTest, EngineLoadErrorsKeepTheirOwnFileAndPath) {
  struct Case {
    const char* text;
    const char* file;
    const char* path;
    const char* message;
  };
  // The last text contains " at /tmp: " and still stays whole, so that pattern alone must not be
  // enough to split a message.
  const Case cases[] = {
      {"scenes/a.json at /objects/0/type: unknown component type 'X'", "scenes/a.json",
       "/objects/0/type", "unknown component type 'X'"},
      // Free text belongs to the document being loaded, at the place that named it.
      {"Cannot load picture p.png: Unsupported image format", "doc.json", "/icon",
       "Cannot load picture p.png: Unsupported image format"},
      {"No scene at /tmp: gone", "doc.json", "/icon", "No scene at /tmp: gone"},
  };
  for (const Case& c : cases) {
    validator::Problem p = validator::ProblemFromLogText(c.text, "doc.json", "/icon");
    EXPECT_EQ(p.file, c.file) << c.text;
    EXPECT_EQ(p.path, c.path) << c.text;
    EXPECT_EQ(p.message, c.message) << c.text;
  }
}

TEST(ProblemTest, TheSameProblemIsKeptOnce) {
  validator::ProblemList list;
  list.Add("a.json", "/x", "broken");
  list.Add("a.json", "/x", "broken");
  // Same file and message but an empty path is a different problem, so three calls leave two
  // entries.
  list.Add("a.json", "", "broken");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(validator::Format(list.items()[0]), "a.json at /x: broken");
  EXPECT_EQ(validator::Format(list.items()[1]), "a.json: broken");
  EXPECT_TRUE(list.HasAt("a.json", "/x"));
  EXPECT_FALSE(list.HasAt("a.json", "/y"));
}

TEST(ContentScanTest, ContentPathsAndVoiceKeyFields) {
  for (const char* path : {"pictures/a.png", "audio/voice/en/x.wav", "anim/a.controller.json"})
    EXPECT_TRUE(validator::LooksLikeContentPath(path)) << path;
  // The rules broken, in order: empty, nothing before the ending, a space, a leading slash, no
  // known ending, a known ending that is not last.
  for (const char* text :
       {"", ".png", "Hello world.png", "/etc/passwd.json", "TEXT_Rate", "pictures/a.png.bak"})
    EXPECT_FALSE(validator::LooksLikeContentPath(text)) << text;

  EXPECT_TRUE(validator::IsVoiceKeyField("AnyType", "previewVoiceKey"));
  EXPECT_TRUE(validator::IsVoiceKeyField("AnimatorPlayAudio", "voiceKey"));
  EXPECT_TRUE(validator::IsVoiceKeyField("LocalizedAudioComponent", "key"));
  EXPECT_TRUE(validator::IsVoiceKeyField("AnimatorPlayMusicByKey", "key"));
  EXPECT_FALSE(validator::IsVoiceKeyField("LocalizedTextComponent", "key"));
  EXPECT_FALSE(validator::IsVoiceKeyField("AnyType", "voiceKeys"));
}

}  // namespace
}  // namespace validator_tests
