#pragma once
// Assets (pictures, clips, fonts, state machines, skeletons, records) are loaded by path from
// the content folder and shared. Each asset type registers a loader; a failed load is reported
// once by its loader and remembered, so the same broken file never floods the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Json.h"

namespace engine {

// A parsed JSON content file, the common base of records loaded by path.
struct JsonDocument {
  std::string path;
  Json root;
};

class AssetStore {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(AssetStore& store, const std::string& path)>;

  explicit AssetStore(std::string contentRoot);
  ~AssetStore();

  const std::string& root() const { return root_; }
  // The file behind a content path, unchecked (for listing and messages).
  std::string FullPath(const std::string& path) const;
  // The file behind a content path that loaders may read: the path is relative, stays inside
  // the content folder once "." and ".." are resolved, and names a regular file no larger than
  // kMaxAssetBytes. A file that does not exist passes, so that its reader reports it as missing.
  // On refusal returns false and why.
  bool Locate(const std::string& path, std::string& full, std::string& error) const;
  bool Exists(const std::string& path) const;
  static constexpr uintmax_t kMaxAssetBytes = uintmax_t{256} << 20;

  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    auto key = std::make_pair(std::type_index(typeid(T)), path);
    if (auto it = cache_.find(key); it != cache_.end())
      return std::static_pointer_cast<T>(it->second);
    auto loader = FindLoader(typeid(T));
    std::shared_ptr<T> asset;
    if (!loader)
      ReportNoLoader(typeid(T).name(), path);
    else
      asset = std::static_pointer_cast<T>((*loader)(*this, path));
    cache_[key] = asset;
    return asset;
  }
  // Puts an asset made in code under a path, as if loaded.
  template <class T>
  void Put(const std::string& path, std::shared_ptr<T> asset) {
    cache_[std::make_pair(std::type_index(typeid(T)), path)] = std::move(asset);
  }

  template <class T>
  static void RegisterLoader(Loader<T> loader) {
    RegisterErasedLoader(typeid(T), [loader](AssetStore& s, const std::string& p) {
      return std::static_pointer_cast<void>(loader(s, p));
    });
  }
  static bool HasLoader(const std::type_info& type);

  // Tools that check content want each file read completely while its loader runs, so that
  // every fault is reported there; the game lets loaders leave work (decoding pictures) for
  // when an asset is first used.
  void SetFinishOnLoad(bool finish) { finishOnLoad_ = finish; }
  bool finishOnLoad() const { return finishOnLoad_; }

  // Drops every cached asset that nothing outside the store uses, and forgets failures.
  size_t UnloadUnused();
  size_t cachedCount() const { return cache_.size(); }

  // The store of the running engine; set by the engine for the code that loads by path.
  static AssetStore* Current() { return current_; }
  static void SetCurrent(AssetStore* store) { current_ = store; }

 private:
  using ErasedLoader = std::function<std::shared_ptr<void>(AssetStore&, const std::string&)>;
  struct KeyHash {
    size_t operator()(const std::pair<std::type_index, std::string>& k) const {
      return k.first.hash_code() ^ (std::hash<std::string>()(k.second) * 31);
    }
  };
  static void RegisterErasedLoader(const std::type_info& type, ErasedLoader loader);
  static const ErasedLoader* FindLoader(const std::type_info& type);
  void ReportNoLoader(const char* typeName, const std::string& path);

  static inline AssetStore* current_ = nullptr;
  std::string root_;
  bool finishOnLoad_ = false;
  std::unordered_map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, KeyHash>
      cache_;
};

// The common start of a loader of a JSON content file: reads it, or logs "Cannot load [<kind> ]
// <path>: <reason>" and returns false.
bool ReadJsonAsset(AssetStore& store, const std::string& path, Json& out,
                   std::string_view kind = "");

}  // namespace engine
