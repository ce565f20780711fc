#include "game/configs/StorageDataSystem.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/configs/Prefs.h"
#include "game/foundation/DataEncoder.h"

namespace Configs {

nlohmann::ordered_json StorageDataSystem::SaveCell::ToJson() const {
  // Members stay in declaration order ("id" before "available"), as the stored form requires.
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // A cell without a list is written with an empty array, so it comes back as a cell that has a
  // list.
  if (saveData)
    for (auto& entry : *saveData) {
      nlohmann::ordered_json e;
      e["id"] = entry.id;
      e["available"] = entry.available;
      list.push_back(std::move(e));
    }
  nlohmann::ordered_json cell;
  cell["saveData"] = std::move(list);
  return cell;
}

namespace {
using SaveContainer = StorageDataSystem::SaveContainer;

// One list entry: an object whose "id", when present, is text and whose "available", when
// present, is a flag.
std::optional<SaveContainer> EntryFromJson(const engine::Json& e) {
  if (!e.is_object()) return std::nullopt;
  SaveContainer c;
  if (auto id = e.find("id"); id != e.end()) {
    if (!id->is_string()) return std::nullopt;
    c.id = id->get<std::string>();
  }
  if (auto av = e.find("available"); av != e.end()) {
    if (!av->is_boolean()) return std::nullopt;
    c.available = av->get<bool>();
  }
  return c;
}

// The entries of a stored text that still read; `fault` says what is wrong with the text.
std::vector<SaveContainer> ReadableEntries(const std::string& stored, std::string& fault) {
  using GameFoundation::DataEncoder;
  std::vector<unsigned char> bytes;
  if (!DataEncoder::FromHex(stored, bytes)) {
    fault = "it is not hexadecimal text";
    return {};
  }
  std::string text;
  try {
    text = DataEncoder::FromBytesToString(bytes);
  } catch (const std::exception&) {
    fault = "it is not UTF-8 text";
    return {};
  }
  engine::Json json;
  std::string error;
  if (!engine::ParseJson(text, json, error)) {
    fault = "it is not JSON: " + error;
    return {};
  }
  auto list = json.is_object() ? json.find("saveData") : json.end();
  if (!json.is_object() || list == json.end() || !list->is_array()) {
    fault = "it holds no list";
    return {};
  }
  std::vector<SaveContainer> readable;
  for (auto& e : *list)
    if (auto entry = EntryFromJson(e)) readable.push_back(std::move(*entry));
  fault = std::to_string(list->size() - readable.size()) + " of its " +
          std::to_string(list->size()) + " entries cannot be read";
  return readable;
}
}  // namespace

std::optional<StorageDataSystem::SaveCell> StorageDataSystem::SaveCell::FromJson(
    const engine::Json& json) {
  if (!json.is_object()) return std::nullopt;
  SaveCell cell;
  auto it = json.find("saveData");
  if (it == json.end() || it->is_null()) return cell;  // fits, but has no list
  if (!it->is_array()) return std::nullopt;
  std::vector<SaveContainer> list;
  for (auto& e : *it) {
    auto entry = EntryFromJson(e);
    if (!entry) return std::nullopt;
    list.push_back(std::move(*entry));
  }
  cell.saveData = std::move(list);
  return cell;
}

void StorageDataSystem::SaveData(const SaveCell& save) {
  std::string encoded = GameFoundation::DataEncoder::EncodeClassToString(&save);
  // A failed encoding keeps what was stored before rather than wiping the saved list.
  if (encoded.empty()) return;
  auto& prefs = GamePrefs();
  prefs.SetString(save.SaveName, encoded);
  if (auto result = prefs.Flush(); !result)
    engine::Log::Warning("Cannot save the preferences: " + result.error());
}

bool StorageDataSystem::LoadData(const std::string& saveName, std::unique_ptr<SaveCell>& save) {
  auto& prefs = GamePrefs();
  std::string stored = prefs.GetString(saveName, "");
  save = GameFoundation::DataEncoder::DecodeStringToClass<SaveCell>(stored);
  return save && save->saveData.has_value();
}

std::optional<StorageDataSystem::DamagedCell> StorageDataSystem::SetAsideDamaged(
    const std::string& saveName) {
  auto& prefs = GamePrefs();
  std::string stored = prefs.GetString(saveName, "");
  if (stored.empty()) return std::nullopt;
  DamagedCell damaged;
  damaged.readable = ReadableEntries(stored, damaged.fault);
  // A bounded search: a store with this many aside copies keeps the oldest ones.
  constexpr int kMostAsideCopies = 1000;
  for (int n = 1; n <= kMostAsideCopies; ++n) {
    std::string key = saveName + ".corrupt-" + std::to_string(n);
    if (!prefs.HasKey(key)) {
      prefs.SetString(key, stored);
      damaged.asideKey = std::move(key);
      break;
    }
  }
  return damaged;
}

}  // namespace Configs
