// What happens to the preference file across crashes, failed writes and damage from outside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing_support::TempDir;

// Both texts are valid stores and differ only in the value, 1 against 5, so the number read back
// tells which file was loaded.
constexpr const char* kMusicOn =
    R"({"version": 1, "entries": {"music": {"type": "int", "value": 1}}})";
constexpr const char* kMusicOff =
    R"({"version": 1, "entries": {"music": {"type": "int", "value": 5}}})";

// Gives each test a store over a fresh temporary folder, with the log captured. Nothing is loaded
// yet, so a test can put its own prefs.json in place before calling Load(). The order of the
// members matters: the store is built from the path of dir, so dir has to be declared first.
class PreferenceFileSafetyTest : public ::testing::Test {
 protected:
  std::string StorePath() const { return dir.File("prefs.json"); }
  std::string TemporaryName() const { return "prefs.json.tmp"; }
  // Builds the whole expected warning, so a change in its wording breaks the tests. The number is
  // the suffix of the kept file, counted from 1.
  std::string UnreadableWarning(const std::string& reason, int asideNumber) const {
    return "The preference file \"" + StorePath() + "\" is unreadable (" + reason +
           "); it was kept as \"" + StorePath() + ".corrupt-" + std::to_string(asideNumber) +
           "\" and preferences start empty";
  }

  TempDir dir;
  PreferenceStore store{DataFolder(dir.path())};
  ScopedLogCapture log;
};

// Other tests plant files under this name and would prove nothing if the store used a different
// one. Being in the same folder also lets a rename replace the store in one step.
TEST_F(PreferenceFileSafetyTest, TheTemporaryFileIsNamedNextToTheStore) {
  EXPECT_EQ(AtomicTemporaryPath(StorePath()), dir.File(TemporaryName()));
}

TEST_F(PreferenceFileSafetyTest, AStaleTemporaryNeverReplacesTheStore) {
  dir.Write("prefs.json", kMusicOn);
  dir.Write(TemporaryName(), kMusicOff);  // a complete write that crashed before its rename

  ASSERT_TRUE(store.Load().ok());
  EXPECT_EQ(store.GetInt("music"), 1);

  // The leftover must not get in the way of the next save either: this flush has to succeed and
  // leave no temporary behind.
  store.SetInt("sfx", 1);
  ASSERT_TRUE(store.Flush().ok());
  PreferenceStore reloaded{DataFolder(dir.path())};
  ASSERT_TRUE(reloaded.Load().ok());
  EXPECT_EQ(reloaded.GetInt("music"), 1);
  EXPECT_EQ(reloaded.GetInt("sfx"), 1);
  EXPECT_FALSE(dir.Exists(TemporaryName()));
  EXPECT_TRUE(log.records().empty());
}

TEST_F(PreferenceFileSafetyTest, AFlushThatFailsWhileWritingLeavesTheOldFileIntact) {
  dir.Write("prefs.json", kMusicOn);
  ASSERT_TRUE(store.Load().ok());
  // The temporary leads to a device that is always full, so the write fails part-way.
  ASSERT_EQ(::symlink("/dev/full", dir.File(TemporaryName()).c_str()), 0);

  store.SetInt("music", 2);
  IoResult result = store.Flush();

  EXPECT_FALSE(result.ok());
  // The error names the temporary, because that is the file being written when the space runs out.
  std::string expected = "Saving the preferences failed: Writing \"" + dir.File(TemporaryName()) +
                         "\" failed: No space left on device";
  EXPECT_EQ(log.Errors(), std::vector<std::string>{expected});
  // The failed write went to the temporary, so the store still holds its old bytes.
  EXPECT_EQ(dir.Read("prefs.json"), kMusicOn);
  // The link has to be gone, or the next flush would write to the full device again.
  EXPECT_FALSE(dir.Exists(TemporaryName()));
  EXPECT_EQ(store.GetInt("music"), 2);  // nothing is lost in memory; the next flush saves it
  ASSERT_TRUE(store.Flush().ok());
  PreferenceStore reloaded{DataFolder(dir.path())};
  ASSERT_TRUE(reloaded.Load().ok());
  EXPECT_EQ(reloaded.GetInt("music"), 2);
}

// A damaged file and the reason expected between the brackets of the warning. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores.
struct DamagedFileCase {
  const char* name;
  const char* contents;
  const char* reason;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case's name instead of its raw contents.
void PrintTo(const DamagedFileCase& damaged, std::ostream* out) { *out << damaged.name; }

class DamagedPreferenceFileTest : public PreferenceFileSafetyTest,
                                  public ::testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedPreferenceFileTest, IsKeptAsideWithAWarningAndTheStoreStartsEmpty) {
  const DamagedFileCase& damaged = GetParam();
  dir.Write("prefs.json", damaged.contents);

  // Damage is not a failed load: the result is ok, and only the warning tells of it.
  ASSERT_TRUE(store.Load().ok());

  EXPECT_TRUE(store.entries().empty());
  EXPECT_EQ(store.GetInt("music", 0), 0);
  EXPECT_EQ(log.Warnings(), std::vector<std::string>{UnreadableWarning(damaged.reason, 1)});
  // The file is moved rather than copied, which leaves the name free for the next save.
  EXPECT_FALSE(dir.Exists("prefs.json"));
  EXPECT_EQ(dir.Read("prefs.json.corrupt-1"), damaged.contents);
}

// The cases run from text that does not parse to valid JSON of the wrong shape or version. 1e999
// is beyond the largest double, about 1.8e308, so parsing fails and the whole file is set aside,
// unlike a number that is merely too large for a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPreferenceFileTest,
    ::testing::Values(DamagedFileCase{"Garbage", "\x01\x02 not json", "it is not valid JSON"},
                      DamagedFileCase{"Empty", "", "it is not valid JSON"},
                      DamagedFileCase{"CutShort", R"({"version": 1, "entries": {"music": {"ty)",
                                      "it is not valid JSON"},
                      DamagedFileCase{"NotAnObject", "[1, 2]", "it has no \"entries\" object"},
                      DamagedFileCase{"NoEntries", R"({"version": 1})",
                                      "it has no \"entries\" object"},
                      DamagedFileCase{"NewerFormat", R"({"version": 2, "entries": {}})",
                                      "its format version is not 1"},
                      DamagedFileCase{"NumberBeyondDouble",
                                      R"({"version": 1, "entries": {"x": {"type": "float",
                                          "value": 1e999}}})",
                                      "it is not valid JSON"}),
    [](const ::testing::TestParamInfo<DamagedFileCase>& test) { return test.param.name; });

TEST_F(PreferenceFileSafetyTest, EachDamagedFileIsKeptUnderItsOwnName) {
  dir.Write("prefs.json", "first damage");
  ASSERT_TRUE(store.Load().ok());
  // The first file was moved away, so this writes a new one. Its kept copy must take number 2 and
  // not overwrite number 1.
  dir.Write("prefs.json", "second damage");
  ASSERT_TRUE(store.Load().ok());

  EXPECT_EQ(dir.Read("prefs.json.corrupt-1"), "first damage");
  EXPECT_EQ(dir.Read("prefs.json.corrupt-2"), "second damage");
  EXPECT_EQ(log.Warnings().back(), UnreadableWarning("it is not valid JSON", 2));
}

TEST_F(PreferenceFileSafetyTest, AnythingButARegularFileIsKeptAsideWithoutBlocking) {
  // A folder, and a FIFO that would block a plain open for reading until a writer came.
  const std::function<void()> makers[] = {
      [&] { dir.Write("prefs.json/inside", "a folder where the file should be"); },
      [&] { ASSERT_EQ(::mkfifo(StorePath().c_str(), 0600), 0); },
  };
  // Both rounds share one folder, so the numbers run on: the folder is kept as 1 and the FIFO as
  // 2.
  int aside = 0;
  for (const auto& make : makers) {
    ++aside;
    // Without this, the second round would also see the first round's warning.
    log.sink().Clear();
    make();

    ASSERT_TRUE(store.Load().ok());

    EXPECT_EQ(log.Warnings(), std::vector<std::string>{UnreadableWarning(
                                  "it cannot be read: it is not a regular file", aside)});
    EXPECT_TRUE(dir.Exists("prefs.json.corrupt-" + std::to_string(aside)));
    EXPECT_FALSE(dir.Exists("prefs.json"));
    // The name must be usable again after the move. Saving the round's number makes a value left
    // from the earlier round show up as a mismatch.
    store.SetInt("music", aside);
    EXPECT_TRUE(store.Flush().ok());
    PreferenceStore reloaded{DataFolder(dir.path())};
    ASSERT_TRUE(reloaded.Load().ok());
    EXPECT_EQ(reloaded.GetInt("music"), aside);
    // The saved file has to go, since mkfifo() fails on a name that exists.
    ASSERT_EQ(::unlink(StorePath().c_str()), 0);
  }
}

TEST_F(PreferenceFileSafetyTest, BadEntriesAreSkippedWithAWarningAndTheRestLoads) {
  // 3000000000 is above the 32-bit limit of 2147483647, and 1e300 fits a double but not a float,
  // whose largest value is about 3.4e38. Five of the seven entries are refused, which leaves two.
  dir.Write("prefs.json", R"({"version": 1, "entries": {
      "Language": {"type": "string", "value": "EN"},
      "big": {"type": "int", "value": 3000000000},
      "flag": {"type": "bool", "value": true},
      "huge": {"type": "float", "value": 1e300},
      "music": {"type": "int", "value": 1},
      "plain": 4,
      "speed": {"type": "float", "value": "fast"}}})");

  ASSERT_TRUE(store.Load().ok());

  EXPECT_EQ(store.GetString("Language"), "EN");
  EXPECT_EQ(store.GetInt("music"), 1);
  EXPECT_EQ(store.entries().size(), 2u);
  std::string file = "\" in \"" + StorePath() + "\" is ignored: ";
  EXPECT_EQ(log.Warnings(),
            (std::vector<std::string>{
                "The preference \"big" + file + "the value is not a 32-bit integer",
                "The preference \"flag" + file + "unknown type \"bool\"",
                "The preference \"huge" + file + "the value is out of range for a float",
                "The preference \"plain" + file + "expected an object with \"type\" and \"value\"",
                "The preference \"speed" + file + "the value is not a number"}));
  // Bad entries do not make the file unreadable, so it is not set aside.
  EXPECT_FALSE(dir.Exists("prefs.json.corrupt-1"));
}

// A missing file is the normal state before the first save, so it must not be reported as damage.
TEST_F(PreferenceFileSafetyTest, AMissingFileGivesAnEmptyStoreSilently) {
  ASSERT_TRUE(store.Load().ok());
  EXPECT_TRUE(store.entries().empty());
  EXPECT_TRUE(log.records().empty());
}

}  // namespace
}  // namespace engine
