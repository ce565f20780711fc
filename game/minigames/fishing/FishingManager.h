#pragma once
// Float fishing: every few seconds one float, never the same twice in a row, bobs with a
// random fish while the mission is at the game's step.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/minigames/fishing/FishingFloat.h"

class FishingManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FishingManager>& b);

  int scenarioStep = 0;
  std::vector<engine::Handle<FishingFloat>> fishingFloats;
  std::vector<std::shared_ptr<engine::Sprite>> fishSprites;
  float delay = 3;

  bool IsGameAllow() const;
  int previousRandom() const { return previousRandom_; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  int fishingFloatsCount_ = 0;
  int previousRandom_ = -1;
  float delayCounter_ = 0;
};
