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

  // Stores the cell under its name and flushes the store.
  static void SaveData(const SaveCell& save);
  // True when a cell with a list was read; `save` gets whatever was decoded.
  static bool LoadData(const std::string& saveName, std::unique_ptr<SaveCell>& save);
};

}  // namespace Configs
