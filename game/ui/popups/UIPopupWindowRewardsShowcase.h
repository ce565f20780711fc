#pragma once
// The showcase of a theme's reward items: a grid whose cells show each item's picture and its
// mark (the open mark once won, otherwise the icon of the mission that grants it). Each theme has
// its own grid layout. A cell with a RewardShowcaseCell shows an item not yet won as a
// silhouette.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "game/foundation/CoreLibrary.h"
#include "game/foundation/SingleInstance.h"

// One theme's grid layout; the entry is found by its position (entry 0 for the first theme).
struct ContentSetting {
  CoreLibrary::ThemeTitle theme = CoreLibrary::ThemeTitle::none;
  engine::Padding padding;
  engine::Vec2 cellSize{};
  engine::Vec2 spacing{};
  engine::GridCorner startCorner = engine::GridCorner::UpperLeft;
  engine::GridAxis startAxis = engine::GridAxis::Horizontal;
  engine::Alignment childAligment = engine::Alignment::UpperLeft;
  engine::GridConstraint constraint = engine::GridConstraint::Flexible;
  static void Describe(engine::StructBuilder<ContentSetting>& b);
};

class UIPopupWindowRewardsShowcase
    : public engine::Component,
      public GameFoundation::SingleInstance<UIPopupWindowRewardsShowcase> {
 public:
  static void Describe(engine::TypeBuilder<UIPopupWindowRewardsShowcase>& b);

  engine::Handle<engine::GameObject> contents;
  engine::Handle<engine::GridLayoutGroup> gridLayoutGroup;
  std::vector<ContentSetting> contentSetting;

  void WindowOpen(CoreLibrary::ThemeTitle themeTitle);
  // Rebuilds the grid for the theme without opening the window.
  void Refresh(CoreLibrary::ThemeTitle themeTitle);

  void OnCreate() override;
  void OnStart() override;

 private:
  void ApplyLayout(CoreLibrary::ThemeTitle themeTitle);

  engine::Handle<engine::Animator> animator_;
  const int animator_parameter_open = engine::Animator::StringToHash("Open");
};
