#pragma once
// The winter yard: puts every snowman built so far on its spot each time the yard loads, and
// a newly built one on the next free spot. When every spot is taken the oldest snowman makes
// room. Each kind has one figure, so building a kind again moves its figure.
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/foundation/SingleInstance.h"
#include "game/minigames/snowman/SnomanItemController.h"

namespace Configs {
class SnowmansData;
}

class Theme3Data : public engine::Component, public GameFoundation::SingleInstance<Theme3Data> {
 public:
  static void Describe(engine::TypeBuilder<Theme3Data>& b);
  static Theme3Data* instance() { return Instance(); }

  // [spot, kind, hands]
  using SnowmanElement = std::array<int, 3>;

  std::vector<engine::Handle<engine::GameObject>> snowmanTransforms;
  engine::Handle<engine::GameObject> defaultSnowmanPos;
  std::vector<engine::Handle<SnomanItemController>> snowmans;  // one figure per kind, kind order

  const std::vector<std::optional<SnowmanElement>>& snowmanData() const { return snowmanData_; }
  const std::optional<SnowmanElement>& snowmanElement() const { return snowmanElement_; }
  // The spot the next snowman takes.
  int snowmanTransformIndex() const { return snowmanTransformIndex_; }

  void InstantiateSnowman(int snowmanIndex, int snowmanHandsIndex);
  void LoadTheme3Data();
  void ResetSnowmanTransformIndex();

  void OnCreate() override;
  void OnStart() override;

 private:
  void SnowmanActivate(int snowmanIndex, int snowmanHandsIndex, int positionIndex);
  void SendToWaitingPlace(int snowmanIndex);
  // The first spot no other kind stands on; when all are taken, the spot of the oldest.
  int NextSpot(int forKind) const;
  int KindOnSpot(int spot) const;
  int SpotCount() const { return static_cast<int>(snowmanTransforms.size()); }
  std::string FileName() const;

  std::vector<std::optional<SnowmanElement>> snowmanData_;
  std::optional<SnowmanElement> snowmanElement_;
  int snowmanTransformIndex_ = 0;
};
