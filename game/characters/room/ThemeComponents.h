#pragma once
// A theme button of the title screen, and the room's walking panel, whose collider is on only
// while the room itself is shown with no popup open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/configs/CatalogueRecords.h"
#include "game/core/EventSubscriptions.h"
#include "game/ui/buttons/UIButton.h"

class ThemeLoadController : public UIButton {
 public:
  static void Describe(engine::TypeBuilder<ThemeLoadController>& b);
  std::string themeSceneID;
  Configs::ThemeDataSettings* themeDataSettings() const { return themeDataSettings_; }
  void OnEnable() override;

 protected:
  void OnClick() override;

 private:
  Configs::ThemeDataSettings* themeDataSettings_ = nullptr;
};

class WalkingPanelController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<WalkingPanelController>& b);
  engine::Handle<engine::Collider2D> selfCollider2D;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Activate();
  void Deactivate();
  EventSubscriptions subscriptions_;
};
