/*
 * Checks how a data folder picks its path, which file names it turns into paths, and how it
 * creates itself on disk. The first two tests only compare strings, so made-up roots such as
 * "/data" need not exist. The last one works in a temporary directory, where Ensure() really makes
 * folders and reports failure through its result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "tests/engine/platform/FakeEnvironment.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(DataFolderTest, DefaultFolderFollowsTheUsersDataDirectory) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::string expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset: "relative" with HOME=/home/kid gives
  // /home/kid/.local/share/brightway. With neither variable set the path is itself relative.
  const Case cases[] = {
      {{{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/kid"}}, "/xdg/brightway"},
      {{{"HOME", "/home/kid"}}, "/home/kid/.local/share/brightway"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/brightway"},
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/kid"}}, "/home/kid/.local/share/brightway"},
      {{}, "brightway-data"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFolder("", FakeEnvironment(c.environment)).path(), c.expected);
  }
  EXPECT_EQ(DataFolder("/explicit", FakeEnvironment({{"HOME", "/home/kid"}})).path(), "/explicit");
}

TEST(DataFolderTest, NamesThatWouldLeaveTheFolderAreRefused) {
  DataFolder folder("/data");
  ScopedLogCapture log;
  for (const char* name :
       {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", ".", "./a", "a//b", "a/"}) {
    EXPECT_EQ(folder.PathFor(name), std::nullopt) << name;
    EXPECT_TRUE(log.Contains("Refused the data file name \"" + std::string(name) +
                             "\": it must be a relative path inside the data folder"))
        << name;
  }
  // The explicit length keeps the NUL inside the view; a plain literal would end at "a".
  EXPECT_EQ(folder.PathFor(std::string_view("a\0b", 3)), std::nullopt);
  EXPECT_EQ(folder.PathFor("SVGDT.sd"), "/data/SVGDT.sd");
  EXPECT_EQ(folder.PathFor("logs/analytics.jsonl"), "/data/logs/analytics.jsonl");
  // Only a component that is exactly ".." is refused, not a longer name that starts with dots.
  EXPECT_EQ(folder.PathFor("..hidden"), "/data/..hidden");
}

TEST(DataFolderTest, EnsureCreatesTheFolderAndItsParents) {
  testing_support::TempDir dir;
  DataFolder folder(dir.File("one/two"));
  ASSERT_TRUE(folder.Ensure().ok());
  EXPECT_TRUE(std::filesystem::is_directory(folder.path()));
  EXPECT_TRUE(folder.Ensure().ok());

  // A regular file in the parent's place makes creation fail whatever the user's permissions are.
  dir.Write("plain-file", "x");
  IoResult blocked = DataFolder(dir.File("plain-file/sub")).Ensure();
  EXPECT_FALSE(blocked.ok());
  EXPECT_NE(blocked.error().find(dir.File("plain-file/sub")), std::string::npos);
}

}  // namespace
}  // namespace engine
