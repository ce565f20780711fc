// The stored form of a save cell and its failure cases.
#include <gtest/gtest.h>

#include "game/configs/StorageDataSystem.h"
#include "game/foundation/DataEncoder.h"
#include "tests/game/configs/ConfigsFixture.h"

using Configs::StorageDataSystem;
using GameFoundation::DataEncoder;

using SaveStorageTest = ConfigsTest;

// Fixes the stored form exactly: the cell's JSON text as upper-case hex, two digits to a byte. A
// change in key order or spacing would break this test, and with it the match to data already
// stored.
TEST_F(SaveStorageTest, TheDocumentedExampleRoundTrips) {
  const std::string stored =
      "7B227361766544617461223A5B7B226964223A2261222C22617661696C61626C65223A747275657D5D7D";
  StorageDataSystem::SaveCell cell("k");
  cell.saveData->push_back({"a", true});
  EXPECT_EQ(DataEncoder::EncodeClassToString(&cell), stored);
  StorageDataSystem::SaveData(cell);
  EXPECT_EQ(store_.GetString("k"), stored);
  std::unique_ptr<StorageDataSystem::SaveCell> loaded;
  ASSERT_TRUE(StorageDataSystem::LoadData("k", loaded));
  EXPECT_TRUE(loaded->SaveName.empty());  // the name is not stored
  ASSERT_EQ(loaded->saveData->size(), 1u);
  EXPECT_EQ((*loaded->saveData)[0].id, "a");
  EXPECT_TRUE((*loaded->saveData)[0].available);
}

// A cell with an empty list loads successfully, unlike a document that has no list at all.
TEST_F(SaveStorageTest, EmptyListsLowerCaseAndCyrillicSurvive) {
  StorageDataSystem::SaveCell empty("e");
  StorageDataSystem::SaveData(empty);
  std::unique_ptr<StorageDataSystem::SaveCell> loaded;
  ASSERT_TRUE(StorageDataSystem::LoadData("e", loaded));
  EXPECT_TRUE(loaded->saveData->empty());

  std::string lower = store_.GetString("e");
  // Digits are unaffected; the letters A to F become lower case, and the decoder must accept both.
  for (auto& c : lower) c = static_cast<char>(std::tolower(c));
  store_.SetString("lower", lower);
  EXPECT_TRUE(StorageDataSystem::LoadData("lower", loaded));

  StorageDataSystem::SaveCell ru("ru");
  // In UTF-8 these three letters take six bytes, so the id is stored as twelve hex digits.
  ru.saveData->push_back({"мяч", false});
  StorageDataSystem::SaveData(ru);
  ASSERT_TRUE(StorageDataSystem::LoadData("ru", loaded));
  EXPECT_EQ((*loaded->saveData)[0].id, "мяч");
}

// "7B2" has an odd number of digits and "7G" a character that is not hex; both stop at the
// decoding step with a warning. An absent key and a missing list fail without a message.
TEST_F(SaveStorageTest, DamagedOrAbsentDataLoadsAsFalse) {
  struct Case {
    const char* stored;  // nullptr: the key is absent
    const char* warning;
    const char* error;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr},
      {"7B2", "DataEncoder.DecodeStringToClass() Wrong data format in file!", nullptr},
      {"7G", "DataEncoder.DecodeStringToClass() Wrong data format in file!", nullptr},
      {"7B7D", nullptr, nullptr},                                               // {} has no list
      {"5B5D", nullptr, "DataEncoder.FromJsonToClass() Data type missmatch."},  // []
  };
  for (const auto& c : cases) {
    log_.sink().Clear();
    // Removes what the previous case stored, so the case with nullptr really finds no key.
    store_.DeleteKey("x");
    if (c.stored) store_.SetString("x", c.stored);
    std::unique_ptr<StorageDataSystem::SaveCell> loaded;
    EXPECT_FALSE(StorageDataSystem::LoadData("x", loaded)) << (c.stored ? c.stored : "absent");
    EXPECT_EQ(log_.Warnings(),
              c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    EXPECT_EQ(log_.Errors(),
              c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
  }
}

// "h" is 68 and "i" is 69 in hex, hence "6869". The folder has to be set before the first write.
// Unlike LoadData, which warns and returns false, reading a damaged file throws.
TEST_F(SaveStorageTest, TheDataFileUsesTheSameHexForm) {
  DataEncoder::SetDataFolder(dir_.path());
  DataEncoder::WriteToFile(DataEncoder::FromStringToBytes("hi"));
  EXPECT_EQ(dir_.Read("SVGDT.sd"), "6869");
  EXPECT_EQ(DataEncoder::ReadFromFile(), "hi");
  dir_.Write("SVGDT.sd", "6Z");
  try {
    DataEncoder::ReadFromFile();
    FAIL() << "expected an error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "DataEncoder.ReadFromFile()  Wrong data format in file!");
  }
}
