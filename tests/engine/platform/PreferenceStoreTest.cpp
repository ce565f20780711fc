/*
 * Checks the preference store's typed values in memory, its change events and the file it writes.
 * Set and delete calls act on the entries at once, and Flush() carries them to prefs.json, from
 * which a second store can load them. Tests that flush use a temporary folder; the others stay in
 * memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using testing_support::TempDir;

TEST(PreferenceStoreTest, ValuesOfEveryTypeSurviveFlushAndLoad) {
  TempDir dir;
  {
    // This store is gone before the next one loads, so the values below can come only from the
    // file.
    PreferenceStore store{DataFolder(dir.path())};
    store.SetInt("music", 1);
    store.SetInt("lowest", std::numeric_limits<int>::min());
    // 0.1 has no exact binary form, so the equality check after loading needs the written number
    // to give back the very same float.
    store.SetFloat("volume", 0.1f);
    store.SetString("Language", "RU");
    store.SetString("имя", "Ёжик \"в\" тумане");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Flush().ok());
  }
  PreferenceStore loaded{DataFolder(dir.path())};
  ASSERT_TRUE(loaded.Load().ok());
  EXPECT_EQ(loaded.GetInt("music"), 1);
  EXPECT_EQ(loaded.GetInt("lowest"), std::numeric_limits<int>::min());
  EXPECT_EQ(loaded.GetFloat("volume"), 0.1f);
  EXPECT_EQ(loaded.GetString("Language"), "RU");
  EXPECT_EQ(loaded.GetString("имя"), "Ёжик \"в\" тумане");
  // An empty string is a stored entry; HasKey() is what tells it from a missing key.
  EXPECT_TRUE(loaded.HasKey("empty"));
  EXPECT_EQ(loaded.entries().size(), 6u);
}

TEST(PreferenceStoreTest, WritesDeletesAndPresenceTakeEffectAtOnce) {
  PreferenceStore store;
  EXPECT_FALSE(store.HasKey("rate"));
  EXPECT_EQ(store.GetInt("rate", 7), 7);
  store.SetInt("rate", 3);
  EXPECT_TRUE(store.HasKey("rate"));
  store.SetString("rate", "three");  // a write replaces the value and its type
  // Reading with another type gives the caller's fallback; the text is not converted.
  EXPECT_EQ(store.GetInt("rate", -1), -1);
  EXPECT_EQ(store.GetFloat("rate", 2.5f), 2.5f);
  EXPECT_EQ(store.GetString("rate"), "three");
  store.SetInt("TVcount", 2);
  store.DeleteKey("rate");
  // Deleting a key that does not exist is allowed and changes nothing.
  store.DeleteKey("never-written");
  EXPECT_FALSE(store.HasKey("rate"));
  EXPECT_EQ(store.GetString("rate", "none"), "none");
  EXPECT_TRUE(store.HasKey("TVcount"));
  store.DeleteAll();
  EXPECT_TRUE(store.entries().empty());
}

TEST(PreferenceStoreTest, ChangeListenersHearWritesDeletesAndFlushes) {
  TempDir dir;
  PreferenceStore store{DataFolder(dir.path())};
  std::vector<std::string> heard;
  store.onChanged().Add([&](const PreferenceChange& change) {
    switch (change.kind) {
      case PreferenceChange::Kind::Write:
        // The value is written as JSON so that its type shows: the int gives music=1, the string
        // Language="EN".
        heard.push_back(change.key + "=" + PreferenceValueToJson(change.value).dump());
        break;
      case PreferenceChange::Kind::Delete:
        heard.push_back("delete " + change.key);
        break;
      case PreferenceChange::Kind::DeleteAll:
        heard.push_back("delete all");
        break;
      case PreferenceChange::Kind::Flush:
        heard.push_back("flush");
        break;
    }
  });
  store.SetInt("music", 1);
  store.SetString("Language", "EN");
  store.DeleteKey("music");
  // Nothing was removed, so no event is expected for this call.
  store.DeleteKey("absent");
  ASSERT_TRUE(store.Flush().ok());
  store.DeleteAll();
  EXPECT_EQ(heard, (std::vector<std::string>{"music=1", "Language=\"EN\"", "delete music", "flush",
                                             "delete all"}));
}

// JSON has no form for NaN or infinity, so such a value is turned away when it is set, before it
// can reach a file. Each refused call logs one error, hence two, and 0.5 stays.
TEST(PreferenceStoreTest, NonFiniteFloatsAreRefusedAndTheOldValueStays) {
  ScopedLogCapture log;
  PreferenceStore store;
  store.SetFloat("volume", 0.5f);
  store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
  store.SetFloat("volume", std::numeric_limits<float>::infinity());
  EXPECT_EQ(store.GetFloat("volume"), 0.5f);
  std::string refusal =
      "The preference \"volume\" was not changed: a float to be saved must be a finite number";
  EXPECT_EQ(log.Errors(), (std::vector<std::string>{refusal, refusal}));
}

TEST(PreferenceStoreTest, FlushWritesTheDocumentedFormatAndCreatesTheFolder) {
  TempDir dir;
  // Neither "nested" nor "data" exists yet; the flush has to create both.
  PreferenceStore store{DataFolder(dir.File("nested/data"))};
  store.SetInt("sfx", 0);
  store.SetFloat("speed", 1.5f);
  store.SetString("Language", "RU");
  ASSERT_TRUE(store.Flush().ok());
  // Comparing parsed JSON leaves spacing and key order free, while names, types and values are
  // fixed. 1.5 is exact in binary, so no rounding can disturb the match.
  Json written = Json::parse(dir.Read("nested/data/prefs.json"));
  EXPECT_EQ(written, Json::parse(R"({"version": 1, "entries": {
      "Language": {"type": "string", "value": "RU"},
      "sfx": {"type": "int", "value": 0},
      "speed": {"type": "float", "value": 1.5}}})"));
}

}  // namespace
}  // namespace engine
