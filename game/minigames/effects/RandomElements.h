#pragma once
// The item-choice board: at every start it picks the items to find at random, shows them on the
// upper panel, hides them among other pictures in a shuffled grid, and fills the found-items
// panel (shown by the scenario as each one is found). Taps are the cells' own tap triggers.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "game/minigames/effects/UIElementContainer.h"

class RandomElements : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<RandomElements>& b);
  using SpriteRef = std::shared_ptr<engine::Sprite>;
  using Cell = engine::Handle<UIElementContainer>;

  engine::Handle<engine::GameObject> upPanel;
  std::vector<Cell> requiredElements;
  // The grid: its cells are the panel's children, so shuffling their order moves them.
  engine::Handle<engine::GameObject> middlePanel;
  std::vector<Cell> elementsToChoose;
  engine::Handle<engine::GameObject> holderPanel;
  std::vector<Cell> chosenElements;
  // Optional: one sprite child per found-items cell, mirroring its picture.
  engine::Handle<engine::GameObject> outerHolderPanel;

  std::vector<SpriteRef> correctElementsArray;
  std::vector<SpriteRef> wrongElementsArray;
  int correctElementsCount = 3;

  void OnStart() override;

  // The board's layout limits; the first one broken, or empty when the scene keeps them all.
  std::string CheckLimits() const;

 private:
  void Layout();
};
