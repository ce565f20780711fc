/*
 * Keeps two views of the built snowmen in step: the records, indexed by kind, and buildOrder_, the
 * kinds from oldest to newest. EnsureLoaded seeds the order from the catalogue, then LoadStored
 * replaces both views if the preferences hold a readable list. SetBuilt and SetRemoved change both
 * views and call Store, which rewrites the whole list. EnsureLoaded has to come first: a build
 * made before it would store a list without the earlier builds.
 */
#include "game/configs/SnowmansData.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/configs/Prefs.h"

namespace Configs {

void SnowmansData::SnowmanSave::SetActive(bool active, int hands, int position) {
  isActive = active;
  handIndex = hands;
  positionIndex = position;
}

void SnowmansData::SnowmanSave::Describe(engine::StructBuilder<SnowmanSave>& b) {
  b.Field("snowman", &SnowmanSave::snowman)
      .Field("isActive", &SnowmanSave::isActive)
      .Field("handIndex", &SnowmanSave::handIndex)
      .Field("positionIndex", &SnowmanSave::positionIndex);
}

void SnowmansData::Describe(engine::StructBuilder<SnowmansData>& b) {
  b.Field("snowmansDataSave", &SnowmansData::snowmansDataSave);
}

bool SnowmansData::GetActiveSnowmans(int index, int& handIndex, int& positionIndex) const {
  handIndex = -1;
  positionIndex = -1;
  if (index < 0 || index >= GetSnowmansCount() || !snowmansDataSave[index].isActive) return false;
  handIndex = snowmansDataSave[index].handIndex;
  positionIndex = snowmansDataSave[index].positionIndex;
  return true;
}

void SnowmansData::SetBuilt(int kind, int hands, int position) {
  if (kind < 0 || kind >= GetSnowmansCount()) return;
  snowmansDataSave[kind].SetActive(true, hands, position);
  // Building a kind again makes it the newest instead of listing it twice: with the order 0, 2, 1,
  // building 2 gives 0, 1, 2.
  std::erase(buildOrder_, kind);
  buildOrder_.push_back(kind);
  Store();
}

void SnowmansData::SetRemoved(int kind) {
  if (kind < 0 || kind >= GetSnowmansCount()) return;
  // The hands and spot stay in the record, but GetActiveSnowmans reports -1 for both while the
  // kind is inactive.
  snowmansDataSave[kind].isActive = false;
  std::erase(buildOrder_, kind);
  Store();
}

void SnowmansData::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  // The catalogue's own active records count as built before anything stored.
  buildOrder_.clear();
  for (int i = 0; i < GetSnowmansCount(); ++i)
    if (snowmansDataSave[i].isActive) buildOrder_.push_back(i);
  LoadStored();
}

void SnowmansData::LoadStored() {
  auto& prefs = GamePrefs();
  if (!prefs.HasKey(kPrefsKey)) return;
  const std::string where = "the stored snowmen ('" + std::string(kPrefsKey) + "' in " +
                            (prefs.filePath().empty() ? "memory" : prefs.filePath()) + ")";
  engine::Json stored;
  std::string error;
  if (!engine::ParseJson(prefs.GetString(kPrefsKey), stored, error) || !stored.is_array()) {
    engine::Log::Warning("Cannot read " + where + ": the yard keeps its starting snowmen");
    return;
  }
  // The stored list replaces the catalogue's starting snowmen rather than adding to them, so an
  // empty stored array means an empty yard. Working on copies keeps each record's template name
  // and leaves the members untouched until the whole list is read.
  std::vector<SnowmanSave> records = snowmansDataSave;
  for (auto& r : records) r.isActive = false;
  std::vector<int> order;
  for (size_t i = 0; i < stored.size(); ++i) {
    const engine::Json& e = stored[i];
    const bool readable = e.is_object() && e.contains("kind") && e["kind"].is_number_integer() &&
                          e.contains("hand") && e["hand"].is_number_integer() &&
                          e.contains("spot") && e["spot"].is_number_integer();
    if (!readable) {
      engine::Log::Warning("Skipped entry " + std::to_string(i) + " of " + where +
                           ": expected {\"kind\", \"hand\", \"spot\"} numbers");
      continue;
    }
    const int kind = e["kind"].get<int>();
    if (kind < 0 || kind >= GetSnowmansCount()) {
      engine::Log::Warning("Skipped a snowman of kind " + std::to_string(kind) + " in " + where +
                           ": there is no such snowman kind any more");
      continue;
    }
    records[kind].SetActive(true, e["hand"].get<int>(), e["spot"].get<int>());
    // When a kind is stored twice, the later entry decides its hands, its spot and its place in
    // the order.
    std::erase(order, kind);
    order.push_back(kind);
  }
  snowmansDataSave = std::move(records);
  buildOrder_ = std::move(order);
}

void SnowmansData::Store() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (int kind : buildOrder_) {
    // Kinds enter buildOrder_ only after a range check, so they index the records directly; the
    // record list must not shrink afterwards.
    const SnowmanSave& r = snowmansDataSave[kind];
    list.push_back({{"kind", kind}, {"hand", r.handIndex}, {"spot", r.positionIndex}});
  }
  auto& prefs = GamePrefs();
  prefs.SetString(kPrefsKey, list.dump());
  if (auto result = prefs.Flush(); !result)
    engine::Log::Warning("Cannot save the preferences: " + result.error());
}

}  // namespace Configs
