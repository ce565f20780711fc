/*
 * Converts a SaveCell to a string kept in the preference store and back. SaveData encodes the cell
 * and writes it under its SaveName, and LoadData decodes whatever that key holds. ToJson and
 * FromJson define the JSON form: an object whose saveData array holds id and available pairs.
 */
#include "game/configs/StorageDataSystem.h"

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

// An empty result means the JSON has the wrong shape, and one ill-typed entry is enough to reject
// the whole cell. A member that is merely absent keeps its default, so {"id": "a"} reads as not
// available.
std::optional<StorageDataSystem::SaveCell> StorageDataSystem::SaveCell::FromJson(
    const engine::Json& json) {
  if (!json.is_object()) return std::nullopt;
  // SaveName stays empty here, so the cell needs its name set before it goes to SaveData, which
  // uses it as the key.
  SaveCell cell;
  auto it = json.find("saveData");
  if (it == json.end() || it->is_null()) return cell;  // fits, but has no list
  if (!it->is_array()) return std::nullopt;
  std::vector<SaveContainer> list;
  for (auto& e : *it) {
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
    list.push_back(std::move(c));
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

}  // namespace Configs
