// The game killed outright while it saves: the store is never missing, damaged or older than
// the last save that completed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing_support::TempDir;

// Saves 1, 2, 3, ... after `start`, each a full write of the store, and reports every completed
// save down the pipe. Never returns: it is killed, or stops after a bounded number of saves.
[[noreturn]] void SaveForever(const std::string& folder, int start, int reportFd) {
  PreferenceStore store{DataFolder(folder)};
  // Enough entries that a write takes more than one system call's worth of bytes.
  for (int i = 0; i < 200; ++i)
    store.SetString("filler" + std::to_string(i), std::string(100, 'a' + i % 26));
  for (int n = start + 1; n < start + 100000; ++n) {
    store.SetInt("n", n);
    if (!store.Flush().ok()) _exit(3);
    if (::write(reportFd, &n, sizeof n) != sizeof n) _exit(4);
  }
  _exit(0);
}

TEST(SaveKillTest, AKillAtAnyMomentOfASaveLeavesTheLastCompletedSave) {
  TempDir dir;
  std::mt19937 random(20261224);
  int lastCompleted = 0;
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      SaveForever(dir.path(), lastCompleted, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    // Let a seeded number of saves complete, then kill the child wherever it is in the next.
    int wanted = std::uniform_int_distribution<int>(1, 12)(random);
    int seen = 0, n = 0;
    while (seen < wanted && ::read(pipeFds[0], &n, sizeof n) == sizeof n) {
      lastCompleted = n;
      ++seen;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child ended by itself";
    // Saves that completed between the last read and the kill.
    while (::read(pipeFds[0], &n, sizeof n) == sizeof n) lastCompleted = n;
    ::close(pipeFds[0]);

    ScopedLogCapture log;
    PreferenceStore reloaded{DataFolder(dir.path())};
    ASSERT_TRUE(reloaded.Load().ok()) << "round " << round;
    EXPECT_TRUE(log.records().empty()) << "round " << round << ": " << log.records()[0].text;
    int stored = reloaded.GetInt("n", -1);
    // The save in progress may have been completed by the rename just before the kill.
    EXPECT_GE(stored, lastCompleted) << "round " << round;
    EXPECT_LE(stored, lastCompleted + 1) << "round " << round;
    EXPECT_EQ(reloaded.GetString("filler7"), std::string(100, 'h')) << "round " << round;
    lastCompleted = stored;
  }
}

}  // namespace
}  // namespace engine
