/*
 * Mirrors the local ad network's state onto four scene objects, reading it afresh on each Show
 * rather than keeping a copy.
 */
#include "game/services/LocalAdNetworkView.h"

#include "game/services/AdvMonoSingleton.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace {
sdk::LocalAdNetwork* Network() {
  // The cast gives null for another type of network as well as for none, and Show then hides
  // everything.
  return dynamic_cast<sdk::LocalAdNetwork*>(
      Core::Services::AdvertisementService::AdvMonoSingleton::Mediation());
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  // Show runs on every late update, so objects already in the wanted state are left alone.
  if (auto* o = object.Get(); o && o->activeSelf() != active) o->SetActive(active);
}
}  // namespace

void LocalAdNetworkView::Describe(engine::TypeBuilder<LocalAdNetworkView>& b) {
  using V = LocalAdNetworkView;
  b.Field("bannerTop", &V::bannerTop)
      .Field("bannerBottom", &V::bannerBottom)
      .Field("card", &V::card)
      .Field("closeButton", &V::closeButton)
      .Op("Button_CloseAd", &V::Button_CloseAd);
}

void LocalAdNetworkView::Button_CloseAd() {
  if (auto* network = Network()) network->PressClose();
  Show();
}

void LocalAdNetworkView::Show() {
  auto* network = Network();
  bool banner = network && network->bannerVisible();
  bool top = network && network->bannerPlace() == sdk::BannerPlace::Top;
  SetActive(bannerTop, banner && top);
  // Needs banner as well: with no network top is false, and !top alone would show the bottom
  // banner.
  SetActive(bannerBottom, banner && !top);
  SetActive(card, network && network->cardShown());
  SetActive(closeButton, network && network->closeButtonShown());
}
