/*
 * Builds the root configuration from a JSON document and makes it the current instance. Initialize
 * fetches the document from the asset store and hands it to InitializeFrom, which reads each
 * section into a fresh object and passes that to Install. Problems found on the way go to a
 * LoadContext and don't stop the remaining sections from being read.
 */
#include "game/configs/RootConfig.h"

#include "engine/core/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/configs/CatalogueScenes.h"

namespace Configs {

namespace {
constexpr const char* kRootPath = "configs/RootConfig.json";

// A section is either written inline or names another file. `then` runs with the file and path
// the section was read from, so what it reports names where the content is.
template <class T, class Then>
void ReadSection(const engine::Json& root, const char* key, T& out, engine::LoadContext& ctx,
                 Then&& then) {
  // An absent key is no error: `out` keeps its defaults and `then` does not run.
  auto it = root.find(key);
  if (it == root.end()) return;
  std::string path = engine::JsonPathChild("", key);
  if (it->is_string()) {
    auto* assets = engine::AssetStore::Current();
    auto doc = assets ? assets->Load<engine::JsonDocument>(it->get<std::string>()) : nullptr;
    if (!doc) {
      ctx.Error(path, "cannot load '" + it->get<std::string>() + "'");
      return;
    }
    // Paths start again from the empty root here, because errors must point into the named file.
    // The reference is followed once only: a string at the top of that file goes to the codec as
    // it is.
    engine::LoadContext inner(doc->path, assets);
    engine::FieldCodec<T>::Read(doc->root, out, inner, "");
    then(out, inner, "");
    return;
  }
  engine::FieldCodec<T>::Read(*it, out, ctx, path);
  then(out, ctx, path);
}

template <class T>
void ReadSection(const engine::Json& root, const char* key, T& out, engine::LoadContext& ctx) {
  ReadSection(root, key, out, ctx, [](T&, engine::LoadContext&, const std::string&) {});
}

const engine::SceneManager* BuildList() {
  auto* engine = engine::Engine::CurrentOrNull();
  return engine ? &engine->scenes() : nullptr;
}
}  // namespace

void RootConfig::Initialize() {
  auto* assets = engine::AssetStore::Current();
  auto doc = assets ? assets->Load<engine::JsonDocument>(kRootPath) : nullptr;
  if (!doc) {
    engine::Log::Error("RootConfig is missing (" + std::string(kRootPath) +
                       "): starting with an empty catalogue");
    Install(std::make_unique<RootConfig>());
    return;
  }
  InitializeFrom(doc->root, kRootPath);
}

void RootConfig::InitializeFrom(const engine::Json& document, const std::string& file) {
  auto config = std::make_unique<RootConfig>();
  engine::LoadContext ctx(file, engine::AssetStore::Current());
  if (!document.is_object()) {
    ctx.Error("", "expected an object");
  } else {
    for (auto it = document.begin(); it != document.end(); ++it)
      if (it.key() != "gameSettings" && it.key() != "localizationData" &&
          it.key() != "snowmansData" && it.key() != "advertisement")
        ctx.Error(engine::JsonPathChild("", it.key()), "unknown key '" + it.key() + "'");
    // The scene lookup needs the settings already read, so it runs as the section's follow-up
    // step, with null for the build list when no engine is running.
    ReadSection(document, "gameSettings", config->gameSettings, ctx,
                [](GameSettings& settings, engine::LoadContext& at, const std::string& path) {
                  FindCatalogueScenes(settings, BuildList(), at, path);
                });
    ReadSection(document, "localizationData", config->localizationData, ctx);
    ReadSection(document, "snowmansData", config->snowmansData, ctx);
    ReadSection(document, "advertisement", config->advertisement, ctx);
  }
  Install(std::move(config));
}

void RootConfig::Install(std::unique_ptr<RootConfig> config) {
  // The localization pointer moves before the old configuration is destroyed by the assignment
  // below, so it never dangles. The address stays valid after the move, since only ownership of
  // the heap object changes hands.
  Localization::LocalizationData::SetActive(config ? &config->localizationData : nullptr);
  instance_ = std::move(config);
}

}  // namespace Configs
