#pragma once
// Draws what the shipped local ad network shows: its banner at the top or the bottom of the
// screen and its full-screen card, whose close button appears once the network allows it. The
// card covers the game and takes its taps while it is up. With another network behind the
// wrapper it shows nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

class LocalAdNetworkView : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<LocalAdNetworkView>& b);

  engine::Handle<engine::GameObject> bannerTop;
  engine::Handle<engine::GameObject> bannerBottom;
  engine::Handle<engine::GameObject> card;
  engine::Handle<engine::GameObject> closeButton;

  // The card's close button.
  void Button_CloseAd();

  void OnEnable() override { Show(); }
  void OnLateUpdate() override { Show(); }

 private:
  void Show();
};
