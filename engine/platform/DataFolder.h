#pragma once
// The folder where the game keeps what it saves on the device (preferences, its own files,
// analytics logs). Set explicitly (the --data-dir option), otherwise the user's data directory.
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Environment.h"
#include "engine/platform/IoResult.h"

namespace engine {

class DataFolder {
 public:
  // An empty explicitPath means the default folder for the current user.
  explicit DataFolder(std::string explicitPath = {});
  DataFolder(std::string explicitPath, const EnvironmentLookup& environment);

  // $XDG_DATA_HOME/brightway, else $HOME/.local/share/brightway, else ./brightway-data.
  static std::string DefaultPath(const EnvironmentLookup& environment);

  const std::string& path() const { return path_; }

  // Creates the folder (and its parents) if it does not exist yet.
  IoResult Ensure() const;

  // The full path of a file inside the folder. Names are relative paths whose parts are plain
  // names: empty names, absolute paths and "." or ".." parts are refused, so that no name can
  // reach outside the folder. A refused name is logged as an error.
  std::optional<std::string> PathFor(std::string_view name) const;
  static bool IsSafeName(std::string_view name);

 private:
  std::string path_;
};

}  // namespace engine
