#pragma once
// The advertisement requests of the flow: banner creation and visibility, interstitial loads and
// shows. The game calls the static front; a service behind it does the work. Until an
// ad-mediation adapter is plugged in, the default service shows nothing: it reports each call to
// the trace, completes its initialisation at once and runs every interstitial continuation
// straight away, so the game never waits for an advertisement.
#include <functional>
#include <memory>

namespace Main {

class IAdvertisementService {
 public:
  virtual ~IAdvertisementService() = default;
  virtual void Initialize(std::function<void()> complete) = 0;
  virtual void CreateBanner() = 0;
  virtual void BannerShow(bool isShow) = 0;
  virtual void CreateAndLoadInterstitialAd() = 0;
  virtual void ShowInterstitial(std::function<void()> callBack) = 0;
};

class AdvertisementsManager {
 public:
  static void Initialize(std::function<void()> complete);
  static void CreateBanner();
  static void BannerShow(bool isShow);
  static void CreateAndLoadInterstitialAd();
  static void ShowInterstitial(std::function<void()> callBack);

  // Replaces the service (null restores the default one).
  static void SetService(std::unique_ptr<IAdvertisementService> service);
  static IAdvertisementService& Service();
};

// Writes {"kind": "ad", "call": name, ...} for every request and serves none.
class TracedAdvertisementService : public IAdvertisementService {
 public:
  void Initialize(std::function<void()> complete) override;
  void CreateBanner() override;
  void BannerShow(bool isShow) override;
  void CreateAndLoadInterstitialAd() override;
  void ShowInterstitial(std::function<void()> callBack) override;
};

}  // namespace Main
