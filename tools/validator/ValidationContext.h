#pragma once
// What the checks of one validation run share: the headless engine whose loaders read the
// content, the problems found so far, and what earlier checks learned for later ones (the build
// list, the voice keys used, the templates, controllers and clips that documents name).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "tools/validator/Problem.h"

namespace engine {
class Engine;
}

namespace validator {

struct VoiceKeyUse {
  std::string file, path, key;
};

struct CheckedCounts {
  int scenes = 0, templates = 0, controllers = 0, clips = 0, skeletons = 0, mixers = 0, configs = 0,
      assets = 0;
};

class ValidationContext {
 public:
  ValidationContext(engine::Engine& engine, ProblemList& problems);
  ~ValidationContext();

  engine::Engine& engine() { return engine_; }
  engine::AssetStore& assets();
  ProblemList& problems() { return problems_; }
  void Add(std::string file, std::string path, std::string message) {
    problems_.Add(std::move(file), std::move(path), std::move(message));
  }

  // Runs `load`; every error logged meanwhile becomes a problem (of `document` at `path` unless
  // its text names its own file and path). Returns how many errors were logged.
  template <class Fn>
  int Loading(const std::string& document, const std::string& path, Fn&& load) {
    size_t first = log_.records().size();
    load();
    return CollectLogErrors(document, path, first);
  }

  // Loads a content document through the asset store's loader for T; a loader that gives nothing
  // without saying why is a problem too.
  template <class T>
  std::shared_ptr<T> LoadDocument(const std::string& path);

  // A problem unless `value` names a file that exists under the content folder.
  bool RequireFile(const std::string& file, const std::string& path, const std::string& value);
  // RequireFile, then pictures, sounds and fonts are read through their loaders, so a file that
  // exists but cannot be decoded is found too.
  void CheckAssetFile(const std::string& file, const std::string& path, const std::string& value);

  std::vector<std::string> buildList;
  std::vector<VoiceKeyUse> voiceKeyUses;
  std::set<std::string> templates, controllers, clips;
  CheckedCounts counts;

 private:
  int CollectLogErrors(const std::string& document, const std::string& path, size_t first);

  engine::Engine& engine_;
  ProblemList& problems_;
  engine::ScopedLogCapture log_;
  std::set<std::string> decoded_;
};

template <class T>
std::shared_ptr<T> ValidationContext::LoadDocument(const std::string& path) {
  std::shared_ptr<T> asset;
  int errors = Loading(path, "", [&] { asset = assets().template Load<T>(path); });
  if (!asset && errors == 0) Add(path, "", "could not be loaded");
  return asset;
}

}  // namespace validator
