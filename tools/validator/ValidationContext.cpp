/*
 * Gives the checks their file tests and turns errors logged by the engine's loaders into problems.
 * A named file must first be located and exist; then its extension picks the loader that reads it.
 * Loaders report through the log, so Loading notes the log's length, runs the load and has
 * CollectLogErrors read what was added.
 */
#include "tools/validator/ValidationContext.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace validator {

namespace {
// Reads the file through the engine's loader for T when that area is installed.
template <class T>
void LoadIfLoadable(engine::AssetStore& assets, const std::string& value) {
  if (engine::AssetStore::HasLoader(typeid(T))) assets.Load<T>(value);
}
}  // namespace

ValidationContext::ValidationContext(engine::Engine& engine, ProblemList& problems)
    : engine_(engine), problems_(problems) {}

ValidationContext::~ValidationContext() = default;

engine::AssetStore& ValidationContext::assets() { return engine_.assets(); }

bool ValidationContext::RequireFile(const std::string& file, const std::string& path,
                                    const std::string& value) {
  if (value.empty()) {
    Add(file, path, "no file given");
    return false;
  }
  std::string full, why;
  if (!assets().Locate(value, full, why)) {
    Add(file, path, "file '" + value + "' is refused: " + why);
    return false;
  }
  if (!assets().Exists(value)) {
    Add(file, path, "file '" + value + "' does not exist");
    return false;
  }
  return true;
}

void ValidationContext::CheckAssetFile(const std::string& file, const std::string& path,
                                       const std::string& value) {
  // The order matters: a missing file is reported at each place that names it, while a file that
  // exists is decoded and counted once per run, with decoding errors placed at its first use.
  if (!RequireFile(file, path, value) || !decoded_.insert(value).second) return;
  ++counts.assets;
  Loading(file, path, [&] {
    if (value.ends_with(".png") || value.ends_with(".jpg") || value.ends_with(".jpeg"))
      LoadIfLoadable<engine::Sprite>(assets(), value);
    else if (value.ends_with(".wav"))
      LoadIfLoadable<engine::AudioClip>(assets(), value);
    else if (value.ends_with(".ttf") || value.ends_with(".otf"))
      LoadIfLoadable<engine::Font>(assets(), value);
  });
}

int ValidationContext::CollectLogErrors(const std::string& document, const std::string& path,
                                        size_t first) {
  int errors = 0;
  const auto& records = log_.records();
  // Starting at `first` leaves out errors logged before this load, which would otherwise be blamed
  // on this document.
  for (size_t i = first; i < records.size(); ++i) {
    if (records[i].level != engine::LogLevel::Error) continue;
    ++errors;
    problems_.Add(ProblemFromLogText(records[i].text, document, path));
  }
  return errors;
}

}  // namespace validator
