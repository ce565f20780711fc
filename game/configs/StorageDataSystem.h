#pragma once
// A named list of identifier/flag pairs kept in the preference store (the won rewards).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace Configs {

class StorageDataSystem {
 public:
  struct SaveContainer {
    std::string id;
    bool available = false;
  };

  struct SaveCell {
    SaveCell() = default;
    explicit SaveCell(std::string name)
        : SaveName(std::move(name)), saveData(std::vector<SaveContainer>{}) {}
    std::string SaveName;  // the key; not stored
    std::optional<std::vector<SaveContainer>> saveData;

    nlohmann::ordered_json ToJson() const;
    static std::optional<SaveCell> FromJson(const engine::Json& json);
  };

  // A stored cell that did not load whole, after its text was kept aside.
  struct DamagedCell {
    std::string fault;     // what is wrong with the stored text
    std::string asideKey;  // where the text was copied; empty when it could not be kept
    std::vector<SaveContainer> readable;  // the entries that still read, in order
  };

  // Stores the cell under its name and flushes the store.
  static void SaveData(const SaveCell& save);
  // True when a cell with a list was read; `save` gets whatever was decoded.
  static bool LoadData(const std::string& saveName, std::unique_ptr<SaveCell>& save);
  // For a key whose text does not load whole (call after LoadData gave false): copies the text
  // to the first free key "<name>.corrupt-<n>", so that the next save cannot overwrite it, and
  // returns the entries that still read. Nothing for an absent or empty key, which are no damage.
  static std::optional<DamagedCell> SetAsideDamaged(const std::string& saveName);
};

}  // namespace Configs
