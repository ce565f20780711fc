// The command line: the screen size of a headless run and the window switch for scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace brightway {
namespace {

// Takes the words by value because argv needs writable char pointers: w.data() points into these
// copies, which live until the call returns. The static array fills argv[0], so the words start at
// index 1.
bool Parse(std::vector<std::string> words, CommandLine& out, std::string& error) {
  std::vector<char*> argv;
  static char program[] = "brightway";
  argv.push_back(program);
  for (auto& w : words) argv.push_back(w.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), out, error);
}

TEST(CommandLine, TheScreenSizeTakesWidthByHeightWithinBounds) {
  struct Case {
    const char* size;
    bool ok;
    int width, height;
  };
  for (const Case& c :
       {Case{"960x720", true, 960, 720}, Case{"1560x720", true, 1560, 720},
        Case{"16x16", true, 16, 16}, Case{"8x720", false, 0, 0}, Case{"1280", false, 0, 0},
        Case{"x720", false, 0, 0}, Case{"1280x", false, 0, 0}, Case{"1280x720x3", false, 0, 0},
        Case{"-1x720", false, 0, 0}, Case{"99999x720", false, 0, 0}}) {
    CommandLine options;
    std::string error;
    EXPECT_EQ(Parse({"--size", c.size}, options, error), c.ok) << c.size;
    // The zeros in the refused rows are fillers and are not compared. Refusals are checked by the
    // option's name in the message, not by its full wording.
    if (c.ok) {
      EXPECT_EQ(options.screenWidth, c.width) << c.size;
      EXPECT_EQ(options.screenHeight, c.height) << c.size;
    } else {
      EXPECT_NE(error.find("--size"), std::string::npos) << c.size << ": " << error;
    }
  }
  // Without --size the width stays 0, which means that no size was asked for, not a screen of zero
  // width.
  CommandLine none;
  std::string error;
  ASSERT_TRUE(Parse({"--script", "s.script", "--window"}, none, error)) << error;
  EXPECT_TRUE(none.window);
  EXPECT_EQ(none.screenWidth, 0) << "the default size stays";
}

}  // namespace
}  // namespace brightway
