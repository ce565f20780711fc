#pragma once
// The game's key-value preferences: integers, floats and strings under string keys. Writes take
// effect in memory at once; Flush writes the whole store to its file in the data folder, replacing
// the file atomically. A damaged file is kept aside and the game starts with empty preferences.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/IoResult.h"
#include "engine/platform/PreferenceValue.h"

namespace engine {

struct PreferenceChange {
  enum class Kind { Write, Delete, DeleteAll, Flush };
  Kind kind = Kind::Write;
  std::string key;        // Write and Delete
  PreferenceValue value;  // Write
};

class PreferenceStore {
 public:
  static constexpr const char* kDefaultFileName = "prefs.json";

  // A store kept only in memory: Flush succeeds without writing anything.
  PreferenceStore() = default;
  // A store saved as fileName inside folder. Nothing is read until Load.
  explicit PreferenceStore(DataFolder folder, std::string fileName = kDefaultFileName);

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // Replaces the contents with the file's. A missing file gives an empty store. A file that
  // cannot be read or decoded is renamed to "<file>.corrupt-<n>", a warning names both files,
  // and the store starts empty; the result fails only when setting the file aside failed.
  IoResult Load();
  // Writes the whole store to its file atomically. Failures are logged and returned.
  IoResult Flush();

  bool HasKey(std::string_view key) const;
  // The stored value, or nullptr when the key is absent.
  const PreferenceValue* Find(std::string_view key) const;
  // Reads give defaultValue when the key is absent or holds another type.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view key, int value);
  // NaN and infinities cannot be saved: they are refused with an error and the old value stays.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  const PreferenceMap& entries() const { return entries_; }
  // Empty for a store kept only in memory.
  const std::string& filePath() const { return filePath_; }
  // Every write, delete and successful flush, in order (the trace records them).
  Event<const PreferenceChange&>& onChanged() { return changed_; }

  // The store of the running game, set by the application.
  static PreferenceStore* Current() { return current_; }
  static void SetCurrent(PreferenceStore* store) { current_ = store; }

 private:
  void Write(std::string_view key, PreferenceValue value);
  template <class T>
  std::optional<T> Get(std::string_view key) const;
  IoResult SetAside(const std::string& reason);

  std::optional<DataFolder> folder_;
  std::string filePath_;
  PreferenceMap entries_;
  Event<const PreferenceChange&> changed_;
  static inline PreferenceStore* current_ = nullptr;
};

}  // namespace engine
