#pragma once
// The bottom bar of the theme room: its background panel for the first or second theme and one
// icon per playable character of the theme (five at home, three elsewhere). Shown only in the
// room.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventSubscriptions.h"

class UIControlPanelBottomController : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<UIControlPanelBottomController>& b);

  engine::Handle<engine::GameObject> substratePanel_Theme01;
  engine::Handle<engine::GameObject> substratePanel_Theme02;
  std::vector<engine::Handle<engine::GameObject>> characters;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void Activate();
  void Deactivate();
  EventSubscriptions subscriptions_;
};
