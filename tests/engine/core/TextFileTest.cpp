// Content and scripts are read whole: a file at its size, a pipe as it comes, and a folder or a
// missing file refused with a reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Json.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(TextFileTest, FilesAndPipesAreReadWholeAndTheRestRefused) {
  testing_support::TempDir folder;
  const std::string large(300000, 'x');
  const std::string withZero = std::string("a\0b", 3) + "\n{}";
  struct Case {
    const char* name;
    std::string text;
  };
  for (const Case& c : {Case{"empty", ""}, Case{"bytes and no last newline", withZero},
                        Case{"larger than any stream buffer", large}}) {
    std::string out = "left over", error;
    ASSERT_TRUE(ReadTextFile(folder.Write("file.txt", c.text), out, error)) << c.name;
    EXPECT_EQ(out, c.text) << c.name;
  }

  const std::string pipe = folder.File("pipe");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(pipe, std::ios::binary) << withZero << large; });
  std::string out, error;
  EXPECT_TRUE(ReadTextFile(pipe, out, error)) << error;
  writer.join();
  EXPECT_EQ(out, withZero + large);

  EXPECT_FALSE(ReadTextFile(folder.path(), out, error));
  EXPECT_EQ(error, "it is a folder, not a file");
  EXPECT_FALSE(ReadTextFile(folder.File("missing.txt"), out, error));
  EXPECT_EQ(error, "cannot open the file");
}

}  // namespace
}  // namespace engine
