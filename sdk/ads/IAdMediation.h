#pragma once
// The ad-mediation network as the game sees it: meta-data, start with an application key, one
// standard banner at the top or the bottom, interstitials, pause notification. Every answer comes
// back through AdMediationEvents on the main thread, on a later frame than its request.
#include <functional>
#include <string>

namespace sdk {

enum class BannerPlace { Top, Bottom };

struct AdError {
  std::string description;
  int code = 0;
};

struct AdMediationEvents {
  std::function<void()> onInitializationCompleted;
  std::function<void()> onBannerLoaded;
  std::function<void(const AdError&)> onBannerLoadFailed;
  std::function<void()> onBannerClicked;
  std::function<void()> onBannerScreenPresented;
  std::function<void()> onBannerScreenDismissed;
  std::function<void()> onBannerLeftApplication;
  std::function<void()> onInterstitialReady;
  std::function<void(const AdError&)> onInterstitialLoadFailed;
  std::function<void()> onInterstitialOpened;
  std::function<void()> onInterstitialClicked;
  std::function<void()> onInterstitialShowSucceeded;
  std::function<void(const AdError&)> onInterstitialShowFailed;
  std::function<void()> onInterstitialClosed;
};

class IAdMediation {
 public:
  virtual ~IAdMediation() = default;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  // The handlers are kept until the network is destroyed.
  virtual void SetEvents(AdMediationEvents events) = 0;
  // The key is only compared and kept; a network never reports it back.
  virtual void Init(const std::string& appKey) = 0;
  virtual void OnApplicationPause(bool isPaused) = 0;
  virtual void LoadBanner(BannerPlace place) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
};

}  // namespace sdk
