/*
 * Resolves content paths, keeps the table of asset loaders and prunes the cache that Load fills.
 * The loader table is shared by all stores, while the cache and root folder belong to one store.
 * JSON files go through the same path: a loader calls ReadJsonAsset, which logs the reason for a
 * failure, and the null result is what gets cached.
 */
#include "engine/core/AssetStore.h"

#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Built on first use, so it can be called during static initialisation. Load calls a loader
// through a pointer into this map; map entries do not move, so that loader may register further
// types meanwhile.
std::map<std::type_index, AssetStore::Loader<void>>& Loaders() {
  static std::map<std::type_index, AssetStore::Loader<void>> loaders;
  return loaders;
}

std::shared_ptr<JsonDocument> LoadJsonDocument(AssetStore& store, const std::string& path) {
  auto doc = std::make_shared<JsonDocument>();
  doc->path = path;
  if (!ReadJsonAsset(store, path, doc->root)) return nullptr;
  return doc;
}
}  // namespace

bool ReadJsonAsset(AssetStore& store, const std::string& path, Json& out, std::string_view kind) {
  std::string error;
  if (LoadJsonFile(store.FullPath(path), out, error)) return true;
  Log::Error("Cannot load " + (kind.empty() ? std::string() : std::string(kind) + " ") + path +
             ": " + error);
  return false;
}

AssetStore::AssetStore(std::string contentRoot) : root_(std::move(contentRoot)) {
  // Registered here rather than by a static object, so nothing depends on the order of static
  // initialisation; a loader a test put in first stays.
  if (!HasLoader(typeid(JsonDocument))) RegisterLoader<JsonDocument>(LoadJsonDocument);
}
AssetStore::~AssetStore() = default;

std::string AssetStore::FullPath(const std::string& path) const {
  // Absolute paths bypass the content root, and an empty path stays empty rather than naming the
  // root folder.
  if (path.empty() || path[0] == '/' || root_.empty()) return path;
  return root_ + "/" + path;
}

bool AssetStore::Exists(const std::string& path) const {
  std::error_code ec;
  // With the error code, a path that cannot be examined gives false instead of throwing.
  return std::filesystem::is_regular_file(FullPath(path), ec);
}

void AssetStore::RegisterErasedLoader(const std::type_info& type, ErasedLoader loader) {
  Loaders()[std::type_index(type)] = std::move(loader);
}

bool AssetStore::HasLoader(const std::type_info& type) {
  return Loaders().count(std::type_index(type)) > 0;
}

const AssetStore::ErasedLoader* AssetStore::FindLoader(const std::type_info& type) {
  auto it = Loaders().find(std::type_index(type));
  return it == Loaders().end() ? nullptr : &it->second;
}

void AssetStore::ReportNoLoader(const char* typeName, const std::string& path) {
  Log::Error(std::string("No loader for assets of type ") + typeName + " (asked for " + path + ")");
}

size_t AssetStore::UnloadUnused() {
  size_t dropped = 0;
  for (auto it = cache_.begin(); it != cache_.end();) {
    // A count of 1 is the cache's own reference. Null entries are remembered failures, and
    // dropping them lets the next Load try again. An asset held only by another cached asset may
    // survive until a second call, depending on the order of the walk.
    if (!it->second || it->second.use_count() == 1) {
      it = cache_.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  return dropped;
}

}  // namespace engine
