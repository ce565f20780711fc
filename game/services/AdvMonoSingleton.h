#pragma once
// The wrapper around the ad-mediation network: starts it for a child audience, keeps the state
// of the banner and of the interstitial, and turns the network's answers into two yes/no
// notifications (a banner load, an interstitial load). Everything it asks of the network and
// every answer goes to the trace as an "ad" line; the application key goes nowhere.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/platform/Environment.h"
#include "game/configs/AdvertisementSettings.h"
#include "game/services/AdvertisementState.h"
#include "sdk/ads/IAdMediation.h"

namespace Core::Services::AdvertisementService {

class AdvMonoSingleton {
 public:
  static bool IsInitialized() { return isInitialized_; }
  static AdvertisementState InterstitialAdState() { return interstitialAdState_; }
  static AdvertisementState BannerAdState() { return _bannerAdState; }

  // A banner load succeeded (true) or failed (false); an interstitial load likewise.
  static engine::Event<bool>& onBannerAdLoaded();
  static engine::Event<bool>& onInterstitialAdLoaded();

  // Starts the network with the child-audience meta-data and AppKey; `callback` runs once the
  // network reports its start. Without a well-formed key nothing is started.
  static void Initialize(std::function<void()> callback);
  // The application-pause forwarder: the network learns of every pause and resume.
  static void OnApplicationPause(bool isPaused);
  static void LoadBanner(bool top);
  static void BannerShow(bool isShow);
  static bool IsReadyInterstitialAd();
  static void LoadInterstitial();
  static void ShowInterstitial();

  // The application key: the environment's BRIGHTWAY_AD_APP_KEY, else the root configuration's
  // advertisement.appKey; nothing when missing or malformed (8 lower-case hexadecimal digits are
  // expected). `problem` then says why, without repeating the key.
  static std::optional<std::string> AppKey(const Configs::AdvertisementSettings& settings,
                                           const engine::EnvironmentLookup& environment,
                                           std::string& problem);

  // The network behind the wrapper: the shipped local network, made from the root
  // configuration at the first Initialize, unless one was installed before.
  static void SetMediation(std::unique_ptr<sdk::IAdMediation> mediation);
  static sdk::IAdMediation* Mediation() { return mediation_.get(); }
  static void SetEnvironment(engine::EnvironmentLookup environment);
  static void ResetForTests();

 private:
  static void RegisterHandlers();
  static void LoadInterstitialNow();
  // A load asked for while the shown interstitial is still up happens once it is gone.
  static void LoadDeferredInterstitial();

  static inline bool isInitialized_ = false;
  static inline std::function<void()> _onInitializeCallback;
  static inline AdvertisementState _bannerAdState = AdvertisementState::NotCreated;
  static inline bool _isTopPosition = true;
  static inline AdvertisementState interstitialAdState_ = AdvertisementState::NotCreated;
  static inline bool showPending_ = false;
  static inline bool loadWhenClosed_ = false;
  static inline std::unique_ptr<sdk::IAdMediation> mediation_;
  static inline engine::EnvironmentLookup environment_;
};

}  // namespace Core::Services::AdvertisementService
