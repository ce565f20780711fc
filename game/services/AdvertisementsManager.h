#pragma once
// The advertisement pacing the game calls: it remembers whether the banner should be visible,
// asks again for a failed load after ReRequestDelay, keeps one interstitial loaded in advance and
// runs the caller's continuation when an interstitial is asked for, in the same frame, so the
// game never waits for an advertisement. Until the network reports its start it asks nothing of
// it: visibility is only remembered and continuations run at once.
#include <functional>
#include <memory>
#include <vector>

#include "game/foundation/RuntimeUpdate.h"

namespace Main {

// What the flow asks of the advertisements. Tests put a recorder in place of the pacing with
// AdvertisementsManager::SetService; the game runs the pacing itself.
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
  static constexpr float ReRequestDelay = 5.0f;

  static void Initialize(std::function<void()> complete);
  // A top banner.
  static void CreateBanner();
  static void BannerShow(bool isShow);
  static void CreateAndLoadInterstitialAd();
  // Shows a loaded interstitial if there is one; `callBack` runs once either way, at once.
  static void ShowInterstitial(std::function<void()> callBack);

  static bool IsInitialized() { return _isInitialized; }
  static bool IsBannerShow() { return _isBannerShow; }
  static bool IsInterstitialWasLoaded() { return _isInterstitialWasLoaded; }

  // Counts six frames once the shown interstitial counts as closed, then runs its completion.
  class InterstitialProcess : public GameFoundation::IRunSystem {
   public:
    explicit InterstitialProcess(std::function<void()> complete) : _complete(std::move(complete)) {}
    void Run() override;

   private:
    std::function<void()> _complete;
    int _step = 5;
  };

  // A recorder in place of the pacing (null restores the pacing).
  static void SetService(std::unique_ptr<IAdvertisementService> service);
  static IAdvertisementService& Service() { return *service_; }
  static void ResetForTests();

 private:
  static void OnBannerAdLoaded(bool isLoaded);
  static void OnInterstitialAdLoaded(bool isLoaded);

  static inline bool _isInitialized = false;
  static inline bool _isBannerShow = false;
  static inline bool _isInterstitialWasLoaded = false;
  static inline bool _interstitialClosed = false;
  static inline std::vector<std::unique_ptr<InterstitialProcess>> processes_;
  static inline std::vector<std::unique_ptr<InterstitialProcess>> finished_;
  static inline std::unique_ptr<IAdvertisementService> service_;
  static inline int bannerHandler_ = 0;
  static inline int interstitialHandler_ = 0;
};

}  // namespace Main
