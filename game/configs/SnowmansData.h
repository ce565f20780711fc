#pragma once
// The snowmen built in the winter yard: one record per snowman kind (in kind order) telling
// whether it has been built, with which hands and on which yard spot. The catalogue gives the
// starting values; every build is stored on the device under "snowmans" (oldest first), so the
// yard looks the same after a restart.
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace Configs {

class SnowmansData {
 public:
  static constexpr const char* kPrefsKey = "snowmans";

  struct SnowmanSave {
    std::string snowman;  // the kind's template, for authors; the game does not read it
    bool isActive = false;
    int handIndex = 0;
    int positionIndex = 0;
    void SetActive(bool active, int hands, int position);
    static void Describe(engine::StructBuilder<SnowmanSave>& b);
  };

  std::vector<SnowmanSave> snowmansDataSave;
  static void Describe(engine::StructBuilder<SnowmansData>& b);

  int GetSnowmansCount() const { return static_cast<int>(snowmansDataSave.size()); }
  // False (both outputs -1) for a kind beyond the records or one not built yet.
  bool GetActiveSnowmans(int index, int& handIndex, int& positionIndex) const;

  // The built kinds, oldest first.
  const std::vector<int>& BuildOrder() const { return buildOrder_; }
  // Marks the kind built now (the newest) and stores every record.
  void SetBuilt(int kind, int hands, int position);
  // The kind leaves the yard (its spot was needed) and the records are stored.
  void SetRemoved(int kind);

  // Takes the stored builds once per run; stored entries naming a kind that no longer exists,
  // or that cannot be read, are skipped with a warning.
  void EnsureLoaded();
  void Store() const;

 private:
  void LoadStored();
  std::vector<int> buildOrder_;
  bool loaded_ = false;
};

}  // namespace Configs
