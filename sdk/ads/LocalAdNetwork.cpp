/*
 * Plays the part of an ad network entirely in memory: requests change a few state fields at once,
 * and their answers are raised later through the poster given to the constructor. The banner and
 * the interstitial are separate state machines that share the start flag, the settings and the
 * random generator. Since answers arrive after the state may have moved on, banner loads and card
 * timers carry a number that is compared when they run. A loaded interstitial is used up by its
 * show and then lives on as the card until that is closed.
 */
#include "sdk/ads/LocalAdNetwork.h"

namespace sdk {

namespace {
template <class Handler, class... Args>
void Raise(const Handler& handler, const Args&... args) {
  if (handler) handler(args...);
}
}  // namespace

LocalAdNetwork::LocalAdNetwork(LocalAdNetworkSettings settings, PostLater post)
    : settings_(settings), post_(std::move(post)), random_(settings.seed) {}

LocalAdNetwork::~LocalAdNetwork() { *alive_ = false; }

// The posted action holds a weak reference to the alive flag, so one that runs after the
// destructor does nothing and never touches the captured `this`. Without a poster the action is
// dropped and the request gets no answer.
template <class Fn>
void LocalAdNetwork::Later(float seconds, Fn action) {
  if (!post_) return;
  std::weak_ptr<bool> alive = alive_;
  post_(seconds, [alive, action = std::move(action)]() mutable {
    if (auto a = alive.lock(); a && *a) action();
  });
}

bool LocalAdNetwork::Fails(float chance) {
  // A chance of 0 draws no number, so the seeded sequence advances only for requests that can
  // fail.
  if (chance <= 0) return false;
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < chance;
}

void LocalAdNetwork::SetMetaData(const std::string& key, const std::string& value) {
  metaData_.emplace_back(key, value);
}

void LocalAdNetwork::SetEvents(AdMediationEvents events) { events_ = std::move(events); }

void LocalAdNetwork::Init(const std::string& appKey) {
  (void)appKey;  // the local network serves any key; it is not kept
  Later(settings_.initDelay, [this] {
    initialized_ = true;
    Raise(events_.onInitializationCompleted);
  });
}

void LocalAdNetwork::OnApplicationPause(bool isPaused) { paused_ = isPaused; }

void LocalAdNetwork::LoadBanner(BannerPlace place) {
  bannerPlace_ = place;
  bannerVisible_ = false;
  banner_ = Banner::Loading;
  const int request = ++bannerRequest_;
  // The outcome is settled at request time: a load asked for before the start is reported will
  // fail, even if the start completes before the answer.
  const bool fails = !initialized_ || Fails(settings_.failLoads);
  Later(settings_.loadDelay, [this, request, fails] {
    // After two quick loads, answer 1 finds the counter at 2 and ends without an event; only the
    // newest load is reported.
    if (request != bannerRequest_) return;
    if (fails) {
      banner_ = Banner::None;
      Raise(events_.onBannerLoadFailed,
            initialized_ ? AdError{"no banner to serve", kNoFill}
                         : AdError{"the network is not started", kNotInitialized});
      return;
    }
    banner_ = Banner::Loaded;
    Raise(events_.onBannerLoaded);
  });
}

void LocalAdNetwork::DisplayBanner() {
  // Showing a banner that is still loading is ignored, not remembered, so the caller has to ask
  // again once it is loaded.
  if (banner_ == Banner::Loaded) bannerVisible_ = true;
}

void LocalAdNetwork::HideBanner() { bannerVisible_ = false; }

void LocalAdNetwork::DestroyBanner() {
  banner_ = Banner::None;
  bannerVisible_ = false;
  // Makes a pending load stale, so a destroyed banner cannot come back.
  ++bannerRequest_;
}

void LocalAdNetwork::LoadInterstitial() {
  // One interstitial at a time: a repeated request gets no answer of its own.
  if (interstitialLoading_ || interstitialLoaded_) return;
  interstitialLoading_ = true;
  const bool fails = !initialized_ || Fails(settings_.failLoads);
  Later(settings_.loadDelay, [this, fails] {
    interstitialLoading_ = false;
    if (fails) {
      Raise(events_.onInterstitialLoadFailed,
            initialized_ ? AdError{"no interstitial to serve", kNoFill}
                         : AdError{"the network is not started", kNotInitialized});
      return;
    }
    interstitialLoaded_ = true;
    Raise(events_.onInterstitialReady);
  });
}

bool LocalAdNetwork::IsInterstitialReady() const {
  return interstitialLoaded_ && card_ == Card::None;
}

void LocalAdNetwork::ShowInterstitial() {
  if (!IsInterstitialReady()) {
    Later(settings_.showDelay, [this] {
      Raise(events_.onInterstitialShowFailed, AdError{"no interstitial is ready", kNotReady});
    });
    return;
  }
  interstitialLoaded_ = false;  // a shown or failed interstitial is used up
  if (Fails(settings_.failShows)) {
    Later(settings_.showDelay, [this] {
      Raise(events_.onInterstitialShowFailed,
            AdError{"the interstitial failed to show", kShowFailed});
    });
    return;
  }
  const int show = ++cardShow_;
  Later(settings_.showDelay, [this, show] {
    card_ = Card::Up;
    Raise(events_.onInterstitialOpened);
    Raise(events_.onInterstitialShowSucceeded);
    // Both timers start when the card opens, not when the show was requested.
    Later(settings_.closeButtonDelay, [this, show] {
      if (show == cardShow_ && card_ == Card::Up) card_ = Card::Closable;
    });
    if (settings_.autoCloseDelay > 0)
      Later(settings_.autoCloseDelay, [this, show] {
        if (show == cardShow_ && card_ != Card::None) CloseCard();
      });
  });
}

void LocalAdNetwork::PressClose() {
  if (card_ == Card::Closable) CloseCard();
}

void LocalAdNetwork::CloseCard() {
  card_ = Card::None;
  // Timers still pending for this card now hold an old number and cannot act on the next card.
  ++cardShow_;
  Later(0, [this] { Raise(events_.onInterstitialClosed); });
}

}  // namespace sdk
