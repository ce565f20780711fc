#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/storage/CappedJsonLines.h"
#include "tests/support/TempDir.h"

namespace {

std::string Line(int i) {
  std::string n = std::to_string(i);
  return "{\"n\":" + std::string(4 - n.size(), '0') + n + "}";  // 10 characters each
}

TEST(CappedJsonLines, AppendsUntilTheCapThenKeepsTheNewestHalf) {
  testing_support::TempDir dir;
  std::string path = dir.path() + "/events.jsonl";
  sdk::CappedJsonLines file(path, 110);  // ten lines of 11 bytes fit
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(file.Append(Line(i)));
  EXPECT_EQ(dir.ReadLines("events.jsonl").size(), 10u);
  ASSERT_TRUE(file.Append(Line(10)));
  // Past the cap: at most 55 bytes are left, the newest lines in their order.
  EXPECT_EQ(dir.ReadLines("events.jsonl"),
            (std::vector<std::string>{Line(6), Line(7), Line(8), Line(9), Line(10)}));
  EXPECT_LE(std::filesystem::file_size(path), 55u);
  for (int i = 11; i < 200; ++i) ASSERT_TRUE(file.Append(Line(i)));
  EXPECT_LE(std::filesystem::file_size(path), 110u);
  EXPECT_EQ(dir.ReadLines("events.jsonl").back(), Line(199));
  // The rewrite went through a temporary file that is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(CappedJsonLines, AnEmptyPathKeepsNothing) {
  sdk::CappedJsonLines file("");
  EXPECT_TRUE(file.Append(Line(1)));
}

TEST(CappedJsonLines, AnUnwritableFolderIsReported) {
  testing_support::TempDir dir;
  sdk::CappedJsonLines file(dir.path() + "/missing/events.jsonl");
  auto result = file.Append(Line(1));
  EXPECT_FALSE(result);
  EXPECT_NE(result.error().find("events.jsonl"), std::string::npos);
}

}  // namespace
