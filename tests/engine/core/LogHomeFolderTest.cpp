// Log lines show the home folder as "~", at every level and in the context object's path.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace {

struct HomeCase {
  const char* home;
  const char* text;
  const char* shown;
};

// Puts the real home folder back for the tests that follow.
struct HomeFolderReset {
  ~HomeFolderReset() {
    const char* home = std::getenv("HOME");
    engine::Log::SetHomeFolder(home ? home : "");
  }
};

TEST(LogHomeFolderTest, EveryLevelShowsTheHomeFolderAsTilde) {
  HomeFolderReset reset;
  const HomeCase cases[] = {
      {"/home/ann", "cannot read /home/ann/.local/share/brightway/prefs.json",
       "cannot read ~/.local/share/brightway/prefs.json"},
      {"/home/ann/", "saved to /home/ann/x and /home/ann/y", "saved to ~/x and ~/y"},
      {"/home/ann", "data in /home/ann", "data in ~"},
      {"/home/ann", "[/home/ann/a.png]", "[~/a.png]"},
      // Another user's folder that only starts the same is left alone.
      {"/home/ann", "/home/anna/a and /home/ann.old/b", "/home/anna/a and /home/ann.old/b"},
      {"/home/ann", "/srv/home/ann/x", "/srv/home/ann/x"},
      // No home, or the root as home, hides nothing.
      {"", "/home/ann/x", "/home/ann/x"},
      {"/", "/etc/x", "/etc/x"},
  };
  for (const HomeCase& c : cases) {
    engine::Log::SetHomeFolder(c.home);
    engine::ScopedLogCapture log;
    engine::Log::Info(c.text);
    engine::Log::Warning(c.text);
    engine::Log::Error(c.text);
    ASSERT_EQ(log.records().size(), 3u);
    for (const auto& record : log.records()) EXPECT_EQ(record.text, c.shown) << c.text;
  }
}

}  // namespace
