/*
 * Settles on one folder at construction and turns file names into paths below it. The choice is an
 * explicit path if given, otherwise DefaultPath, which works through the environment variables.
 * PathFor lets a name through only after IsSafeName has checked it part by part. Nothing is
 * created on disk until Ensure is called, so a writer calls that first.
 */
#include "engine/platform/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kFolderName = "brightway";

// A variable set to an empty text counts as unset.
bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

DataFolder::DataFolder(std::string explicitPath)
    : DataFolder(std::move(explicitPath), ProcessEnvironment) {}

DataFolder::DataFolder(std::string explicitPath, const EnvironmentLookup& environment)
    : path_(explicitPath.empty() ? DefaultPath(environment) : std::move(explicitPath)) {}

std::string DataFolder::DefaultPath(const EnvironmentLookup& environment) {
  // Relative XDG values are to be ignored, as the base-directory rules say.
  const char* xdg = environment("XDG_DATA_HOME");
  // With "/data" the result is "/data/brightway"; with "data" the search goes on to HOME.
  if (IsSet(xdg) && xdg[0] == '/') return (std::filesystem::path(xdg) / kFolderName).string();
  const char* home = environment("HOME");
  if (IsSet(home)) return (std::filesystem::path(home) / ".local" / "share" / kFolderName).string();
  // Without either variable the folder is relative, so it depends on the working directory.
  return std::string(kFolderName) + "-data";
}

// A folder that already exists is no error, so this can be called before each save. The error_code
// overload reports file system errors without throwing.
IoResult DataFolder::Ensure() const {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error)
    return IoResult::Failure("Creating the data folder \"" + path_ +
                             "\" failed: " + error.message());
  return IoResult::Success();
}

bool DataFolder::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  // System calls end a path at the first NUL, so the name opened would differ from the one
  // checked.
  if (name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound is inclusive so that a trailing slash is caught: for "a/" the second round starts at
  // 2, the size, and finds an empty part. After the last part start is size + 1, which ends the
  // loop.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> DataFolder::PathFor(std::string_view name) const {
  if (!IsSafeName(name)) {
    Log::Error("Refused the data file name \"" + std::string(name) +
               "\": it must be a relative path inside the data folder");
    return std::nullopt;
  }
  return (std::filesystem::path(path_) / std::string(name)).string();
}

}  // namespace engine
