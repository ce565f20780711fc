/*
 * Keeps the yard's figures, its in-memory list of occupied spots and the stored records in step.
 * LoadTheme3Data empties the yard and rebuilds it from the records; InstantiateSnowman places one
 * new snowman and writes it to both the list and the records. Both place figures through
 * SnowmanActivate and finish by working out the next spot with NextSpot. snowmanData_ has one
 * entry per spot, and a kind stands on at most one of them.
 */
#include "game/minigames/snowman/Theme3Data.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/configs/RootConfig.h"

namespace {
// The records of the run: the catalogue's, or none when the game runs without a catalogue.
Configs::SnowmansData& Records() {
  if (auto* root = Configs::RootConfig::Instance()) return root->snowmansData;
  static Configs::SnowmansData none;
  return none;
}
}  // namespace

void Theme3Data::Describe(engine::TypeBuilder<Theme3Data>& b) {
  b.Field("snowmanTransforms", &Theme3Data::snowmanTransforms)
      .Field("defaultSnowmanPos", &Theme3Data::defaultSnowmanPos)
      .Field("snowmans", &Theme3Data::snowmans);
  b.Op("LoadTheme3Data", &Theme3Data::LoadTheme3Data)
      .Op("ResetSnowmanTransformIndex", &Theme3Data::ResetSnowmanTransformIndex);
}

void Theme3Data::OnCreate() { ClaimInstance("[Theme3Data] уже инициализирован"); }

void Theme3Data::OnStart() {
  snowmanData_.assign(snowmanTransforms.size(), std::nullopt);
  LoadTheme3Data();
}

std::string Theme3Data::FileName() const {
  auto* scene = gameObject().scene();
  return scene && !scene->path().empty() ? scene->path() : gameObject().name();
}

// Moves the figure and nothing else: the spot entry and the record are the caller's to clear. The
// index must be in range, as it is not checked here.
void Theme3Data::SendToWaitingPlace(int snowmanIndex) {
  auto* figure = snowmans[snowmanIndex].Get();
  if (!figure) return;
  if (auto* waiting = defaultSnowmanPos.Get())
    figure->transform().SetParent(&waiting->transform(), false);
  figure->transform().SetLocalPosition({0, 0, 0});
}

void Theme3Data::ResetSnowmanTransformIndex() {
  snowmanTransformIndex_ = 0;
  for (int i = 0; i < static_cast<int>(snowmans.size()); ++i) SendToWaitingPlace(i);
  snowmanData_.assign(snowmanTransforms.size(), std::nullopt);
}

void Theme3Data::LoadTheme3Data() {
  // Two OnStart methods call this, so the list must be emptied first; otherwise the second pass
  // would find the spots taken by the figures of the first.
  ResetSnowmanTransformIndex();
  auto& records = Records();
  records.EnsureLoaded();
  for (int i = 0; i < records.GetSnowmansCount(); ++i) {
    int hands = -1, spot = -1;
    if (!records.GetActiveSnowmans(i, hands, spot)) continue;
    // Saved data may come from a version of the yard with other kinds or spots.
    if (i >= static_cast<int>(snowmans.size()) || !snowmans[i]) {
      engine::Log::Warning("[Theme3Data] skipped the stored snowman of kind " + std::to_string(i) +
                               ": the yard in " + FileName() + " has no figure of that kind",
                           &gameObject());
      continue;
    }
    if (spot < 0 || spot >= SpotCount() || !snowmanTransforms[spot]) {
      engine::Log::Warning("[Theme3Data] skipped the stored snowman of kind " + std::to_string(i) +
                               ": the yard in " + FileName() + " has no spot " +
                               std::to_string(spot),
                           &gameObject());
      continue;
    }
    // Kinds are read in rising order, so if kinds 0 and 2 are both stored on spot 1, kind 0 stays
    // and kind 2 is skipped.
    if (KindOnSpot(spot) >= 0) {
      engine::Log::Warning("[Theme3Data] skipped the stored snowman of kind " + std::to_string(i) +
                               ": spot " + std::to_string(spot) + " is already taken",
                           &gameObject());
      continue;
    }
    SnowmanActivate(i, hands, spot);
  }
  // No placed kind is -1, so this asks on behalf of a kind not yet in the yard.
  snowmanTransformIndex_ = NextSpot(-1);
}

int Theme3Data::KindOnSpot(int spot) const {
  if (spot < 0 || spot >= static_cast<int>(snowmanData_.size()) || !snowmanData_[spot]) return -1;
  return (*snowmanData_[spot])[1];
}

// A kind may take back its own spot. With spots holding kinds 2 and 0 and a free third,
// NextSpot(0) returns 1, while NextSpot(1) returns 2.
int Theme3Data::NextSpot(int forKind) const {
  for (int spot = 0; spot < SpotCount(); ++spot) {
    const int kind = KindOnSpot(spot);
    if (kind < 0 || kind == forKind) return spot;
  }
  // Every spot is taken by another kind: the oldest of them makes room.
  for (int kind : Records().BuildOrder()) {
    if (kind == forKind) continue;
    for (int spot = 0; spot < SpotCount(); ++spot)
      if (KindOnSpot(spot) == kind) return spot;
  }
  // Reached when the build order names no standing kind; -1 tells the caller there are no spots at
  // all.
  return SpotCount() > 0 ? 0 : -1;
}

void Theme3Data::InstantiateSnowman(int snowmanIndex, int snowmanHandsIndex) {
  auto& records = Records();
  records.EnsureLoaded();
  if (snowmanIndex < 0 || snowmanIndex >= static_cast<int>(snowmans.size()) ||
      !snowmans[snowmanIndex] || snowmanIndex >= records.GetSnowmansCount()) {
    engine::Log::Warning("[Theme3Data] no snowman of kind " + std::to_string(snowmanIndex) +
                             " in the yard of " + FileName(),
                         &gameObject());
    return;
  }
  // Covers a call that comes before OnStart has sized the list; entries already there are kept.
  if (snowmanData_.size() != snowmanTransforms.size())
    snowmanData_.resize(snowmanTransforms.size());
  const int spot = NextSpot(snowmanIndex);
  if (spot < 0) {
    engine::Log::Warning("[Theme3Data] the yard of " + FileName() + " has no spots", &gameObject());
    return;
  }
  // A different kind on the spot leaves both the yard and the records, so the next load does not
  // bring it back.
  if (const int leaving = KindOnSpot(spot); leaving >= 0 && leaving != snowmanIndex) {
    SendToWaitingPlace(leaving);
    records.SetRemoved(leaving);
  }
  // The kind's figure leaves its old spot.
  for (auto& entry : snowmanData_)
    if (entry && (*entry)[1] == snowmanIndex) entry.reset();
  // Has to follow the loop above, which would otherwise erase the entry written here.
  SnowmanActivate(snowmanIndex, snowmanHandsIndex, spot);
  records.SetBuilt(snowmanIndex, snowmanHandsIndex, spot);
  snowmanTransformIndex_ = NextSpot(-1);
}

// Both indices must be in range and snowmanData_ sized to the spots. A missing figure or spot
// leaves everything as it was.
void Theme3Data::SnowmanActivate(int snowmanIndex, int snowmanHandsIndex, int positionIndex) {
  auto* figure = snowmans[snowmanIndex].Get();
  auto* spot = snowmanTransforms[positionIndex].Get();
  if (!figure || !spot) return;
  figure->transform().SetParent(&spot->transform(), false);
  figure->transform().SetLocalPosition({0, 0, 0});
  figure->ShowHands(snowmanHandsIndex);
  snowmanElement_ = SnowmanElement{positionIndex, snowmanIndex, snowmanHandsIndex};
  snowmanData_[positionIndex] = snowmanElement_;
}
