#pragma once
// What reading authored data needs: where errors go (file and JSON path), how object references
// are resolved once every object of the document exists, and where assets come from.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class AssetStore;

class LoadContext {
 public:
  LoadContext(std::string file, AssetStore* assets) : file_(std::move(file)), assets_(assets) {}

  const std::string& file() const { return file_; }
  AssetStore* assets() const { return assets_; }
  // Logs "<file> at <path>: <message>".
  void Error(const std::string& jsonPath, const std::string& message);
  int errorCount() const { return errors_; }

  // References are resolved after the whole document has been created.
  using RefSetter = std::function<void(GameObject*)>;
  void DeferReference(std::string id, std::string jsonPath, RefSetter apply);
  // Resolves every deferred reference through the lookup; unknown ids are reported.
  void ResolveReferences(const std::function<GameObject*(const std::string&)>& lookup);
  bool hasPendingReferences() const { return !pending_.empty(); }

 private:
  struct Pending {
    std::string id, path;
    RefSetter apply;
  };
  std::string file_;
  AssetStore* assets_;
  int errors_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace engine
