#pragma once
// The ad network shipped with the game: it serves its own plain advertisements, so the pacing
// around it can be seen in the window and tested headless. Every answer comes after a short,
// configurable delay on a later frame; loads and shows can be told to fail with a seeded chance.
// What it shows (a banner, a full-screen card whose close button appears after a while) is read
// by a view each frame; the view passes the close button's press back.
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "sdk/MainThread.h"
#include "sdk/ads/IAdMediation.h"

namespace sdk {

struct LocalAdNetworkSettings {
  float initDelay = 0.2f;         // seconds until the start is reported
  float loadDelay = 0.5f;         // seconds until a load is answered
  float showDelay = 0.1f;         // seconds until a show is answered
  float closeButtonDelay = 1.0f;  // seconds the card is up before its close button shows
  float autoCloseDelay = 0.0f;    // seconds after which the card closes itself; 0: never
  float failLoads = 0.0f;         // chance (0..1) that a load fails
  float failShows = 0.0f;         // chance (0..1) that a show fails
  unsigned seed = 1;
};

class LocalAdNetwork : public IAdMediation {
 public:
  // Error codes of the answers.
  static constexpr int kNotInitialized = 1;
  static constexpr int kNoFill = 2;
  static constexpr int kNotReady = 3;
  static constexpr int kShowFailed = 4;

  LocalAdNetwork(LocalAdNetworkSettings settings, PostLater post);
  ~LocalAdNetwork() override;

  void SetMetaData(const std::string& key, const std::string& value) override;
  void SetEvents(AdMediationEvents events) override;
  void Init(const std::string& appKey) override;
  void OnApplicationPause(bool isPaused) override;
  void LoadBanner(BannerPlace place) override;
  void DisplayBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;

  // What the view draws.
  bool bannerVisible() const { return banner_ == Banner::Loaded && bannerVisible_; }
  BannerPlace bannerPlace() const { return bannerPlace_; }
  bool cardShown() const { return card_ != Card::None; }
  bool closeButtonShown() const { return card_ == Card::Closable; }
  // The card's close button was pressed: the card goes, and its close is reported.
  void PressClose();

  bool initialized() const { return initialized_; }
  bool paused() const { return paused_; }
  const std::vector<std::pair<std::string, std::string>>& metaData() const { return metaData_; }
  const LocalAdNetworkSettings& settings() const { return settings_; }

 private:
  enum class Banner { None, Loading, Loaded };
  enum class Card { None, Up, Closable };

  // Runs `action` after `seconds`, unless the network is gone by then.
  template <class Fn>
  void Later(float seconds, Fn action);
  bool Fails(float chance);
  void CloseCard();

  LocalAdNetworkSettings settings_;
  PostLater post_;
  AdMediationEvents events_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::mt19937 random_;
  std::vector<std::pair<std::string, std::string>> metaData_;
  bool initialized_ = false;
  bool paused_ = false;
  Banner banner_ = Banner::None;
  BannerPlace bannerPlace_ = BannerPlace::Top;
  bool bannerVisible_ = false;
  int bannerRequest_ = 0;  // a newer banner load makes an older answer stale
  bool interstitialLoading_ = false;
  bool interstitialLoaded_ = false;
  Card card_ = Card::None;
  int cardShow_ = 0;  // the show a pending close-button or auto-close answer belongs to
};

}  // namespace sdk
