#pragma once
// What reading authored data needs: where errors go (file and JSON path), how object references
// are resolved once every object of the document exists, and where assets come from.
#include <functional>
#include <string>
#include <typeinfo>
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

  // Where the value being read lives, as steps from the object whose registered field it
  // belongs to: the field, then a record's member, an array's item, a map's entry. A reference
  // is set only once every object exists, so it is set through these steps, wherever the reader
  // keeps its working copy meanwhile.
  using Step = std::function<void*(void* parent)>;
  class Place {
   public:
    // Starts a chain at a registered field of `object` holding a `type` (null object: a reader
    // of its own, whose references land where it reads them).
    Place(LoadContext& ctx, void* object, Step field, const std::type_info& type);
    // One step further, to a `type`; nothing outside a chain.
    Place(LoadContext& ctx, Step step, const std::type_info& type);
    ~Place();
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;

   private:
    LoadContext& ctx_;
    int savedChainStart_;
    bool pushed_ = false;
  };
  // Finds the value being read once references resolve. Outside a chain, or when the chain ends
  // at a value of another type (a codec of its own reading the parts of its value), that is
  // `readerCopy` itself.
  template <class T>
  std::function<void*()> CurrentPlace(T* readerCopy) const {
    return CurrentPlace(static_cast<void*>(readerCopy), typeid(T));
  }

 private:
  struct Pending {
    std::string id, path;
    RefSetter apply;
  };
  std::string file_;
  AssetStore* assets_;
  int errors_ = 0;
  std::vector<Pending> pending_;
  // The places being read, innermost last; a chain starts at an entry with startsChain.
  struct PlaceEntry {
    Step step;
    void* object;
    const std::type_info* type;
    bool startsChain;
  };
  std::vector<PlaceEntry> places_;
  int chainStart_ = -1;
  std::function<void*()> CurrentPlace(void* readerCopy, const std::type_info& type) const;
};

}  // namespace engine
