#pragma once
// The berry game: bushes open a few at a time, at random, until the child has picked enough
// berries. Each opened bush shows a berry (with the chance correctChance) or one of the other
// things, whose pictures and sizes are copied from the scene's wrongElements at start.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/foundation/SingleInstance.h"

class BushElement;

class BerriesManager : public engine::Component,
                       public GameFoundation::SingleInstance<BerriesManager> {
 public:
  static void Describe(engine::TypeBuilder<BerriesManager>& b);
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  // The one manager of the loaded scene, or null.
  static BerriesManager* instance() { return Instance(); }

  int correctActionsToWin = 5;
  SpriteRef correctElement;
  float correctChance = 0.5f;
  std::vector<engine::Handle<engine::GameObject>> wrongElements;
  float startDelay = 1;
  float openDelay = 1;
  int maxOpenedLeafPerStep = 3;
  std::vector<engine::Handle<BushElement>> bushElements;

  int countCorrectActions = 0;
  const std::vector<SpriteRef>& wrongElementSprites() const { return wrongElementSprites_; }
  const std::vector<engine::Vec2>& wrongElementsScale() const { return wrongElementsScale_; }
  int wrongElementsCount() const { return wrongElementsCount_; }
  int bushElementsCount() const { return bushElementsCount_; }
  const std::vector<int>& randomNumberPool() const { return randomNumberPool_; }
  const std::vector<int>& randomValues() const { return randomValues_; }

  bool GetChanceToCorrectElement() const;
  int GetRandomWrongElementIndex() const;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine Opening();
  void OpenStep();

  std::vector<SpriteRef> wrongElementSprites_;
  std::vector<engine::Vec2> wrongElementsScale_;
  int wrongElementsCount_ = 0;
  int bushElementsCount_ = 0;
  std::vector<int> randomNumberPool_;
  int randomValue_ = 0;
  std::vector<int> randomValues_;
};
