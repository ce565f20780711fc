/*
 * Drives one banner and one interstitial through static state that both the public calls and the
 * network's callbacks change. Initialize comes first: it checks the key, picks a network, sends
 * the meta-data, registers the handlers and then calls Init. Loads and shows return early until
 * the network's completion answer sets isInitialized_. From then on a load moves its state to
 * Loading, and the handler for the answer moves it on and notifies listeners. An interstitial load
 * asked for during a show is remembered and issued when that show closes or fails.
 */
#include "game/services/AdvMonoSingleton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/configs/RootConfig.h"
#include "game/foundation/Dbg.h"
#include "game/foundation/GameTrace.h"
#include "game/services/ServicePost.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace Core::Services::AdvertisementService {

namespace {
using State = AdvertisementState;

const char* Bool(bool b) { return b ? "True" : "False"; }

void TraceCall(const char* call, engine::Json args = engine::Json::object()) {
  args["call"] = call;
  GameFoundation::GameTrace::Write("ad", args);
}

void TraceEvent(const char* event, const sdk::AdError* error = nullptr) {
  engine::Json args = {{"event", event}};
  if (error) {
    args["description"] = error->description;
    args["code"] = error->code;
  }
  GameFoundation::GameTrace::Write("ad", args);
}

// Length and alphabet must both match: 12ab34cd passes, while 12AB34CD and 12ab34c do not.
bool IsWellFormedKey(const std::string& key) {
  return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::unique_ptr<sdk::IAdMediation> LocalNetworkFromSettings(
    const Configs::AdvertisementSettings& a) {
  sdk::LocalAdNetworkSettings s;
  s.initDelay = a.initDelay;
  s.loadDelay = a.loadDelay;
  s.showDelay = a.showDelay;
  s.closeButtonDelay = a.closeButtonDelay;
  s.autoCloseDelay = a.autoCloseDelay;
  s.failLoads = a.failLoads;
  s.failShows = a.failShows;
  s.seed = static_cast<unsigned>(a.seed);
  return std::make_unique<sdk::LocalAdNetwork>(s, Main::ServicePost());
}
}  // namespace

engine::Event<bool>& AdvMonoSingleton::onBannerAdLoaded() {
  // Built on the first call, so subscribing is possible even during another file's static
  // initialization.
  static engine::Event<bool> event;
  return event;
}

engine::Event<bool>& AdvMonoSingleton::onInterstitialAdLoaded() {
  static engine::Event<bool> event;
  return event;
}

std::optional<std::string> AdvMonoSingleton::AppKey(const Configs::AdvertisementSettings& settings,
                                                    const engine::EnvironmentLookup& environment,
                                                    std::string& problem) {
  const char* fromEnvironment =
      environment ? environment(Configs::AdvertisementSettings::kAppKeyVariable) : nullptr;
  // Only a null lookup result falls back to the settings; an empty string from the environment
  // still wins and is then reported as a missing key.
  std::string key = fromEnvironment ? fromEnvironment : settings.appKey;
  std::string source =
      fromEnvironment
          ? std::string("the environment (") + Configs::AdvertisementSettings::kAppKeyVariable + ")"
          : std::string("advertisement.appKey of configs/RootConfig.json");
  if (key.empty()) {
    problem = "no application key in " + source;
    return std::nullopt;
  }
  if (!IsWellFormedKey(key)) {
    problem = "the application key in " + source + " is not 8 lower-case hexadecimal digits";
    return std::nullopt;
  }
  problem.clear();
  return key;
}

void AdvMonoSingleton::SetMediation(std::unique_ptr<sdk::IAdMediation> mediation) {
  mediation_ = std::move(mediation);
}

void AdvMonoSingleton::SetEnvironment(engine::EnvironmentLookup environment) {
  environment_ = std::move(environment);
}

// The state is static and outlives each test, so it has to be put back by hand, including the
// listeners on both events.
void AdvMonoSingleton::ResetForTests() {
  isInitialized_ = false;
  _onInitializeCallback = nullptr;
  _bannerAdState = State::NotCreated;
  _isTopPosition = true;
  interstitialAdState_ = State::NotCreated;
  showPending_ = false;
  loadWhenClosed_ = false;
  mediation_.reset();
  environment_ = nullptr;
  onBannerAdLoaded().Clear();
  onInterstitialAdLoaded().Clear();
}

void AdvMonoSingleton::Initialize(std::function<void()> callback) {
  DEBUG_OUTPUT("AdvMonoSingleton.Initialize()");
  _onInitializeCallback = std::move(callback);
  // Declared at function scope because settings refers to it until the end when there is no root
  // configuration.
  Configs::AdvertisementSettings defaults;
  auto* root = Configs::RootConfig::Instance();
  const auto& settings = root ? root->advertisement : defaults;
  std::string problem;
  auto key = AppKey(settings, environment_ ? environment_ : engine::ProcessEnvironment, problem);
  if (!key) {
    // The game goes on without advertisements; the key itself is never repeated.
    engine::Log::Error("AdvMonoSingleton: " + problem + "; advertisements stay off");
    return;
  }
  // A network that is already installed is kept, so a repeated Initialize reuses the first one.
  if (!mediation_) mediation_ = LocalNetworkFromSettings(settings);
  // A child audience: no device identifier, child-directed, self-certified family SDKs.
  for (const char* metaKey :
       {"is_deviceid_optout", "is_child_directed", "Google_Family_Self_Certified_SDKS"}) {
    mediation_->SetMetaData(metaKey, "true");
    TraceCall("SetMetaData", {{"key", metaKey}, {"value", "true"}});
  }
  // The handlers go in before Init; a network that answers from inside Init would otherwise find
  // none, and isInitialized_ would stay false.
  RegisterHandlers();
  mediation_->Init(*key);
  TraceCall("Init");
}

void AdvMonoSingleton::RegisterHandlers() {
  // The handlers capture nothing and touch only static members, so no object has to outlive the
  // network for them to work.
  sdk::AdMediationEvents e;
  e.onInitializationCompleted = [] {
    DEBUG_OUTPUT("AdvMonoSingleton.OnInitializationCompletedEvent()");
    TraceEvent("OnInitializationCompletedEvent");
    // Set before the callback runs, so that the callback can already request loads.
    isInitialized_ = true;
    // Moved into a local first, so a callback that calls Initialize again stores a new function
    // without replacing the one being run.
    if (auto callback = std::move(_onInitializeCallback)) callback();
  };
  e.onBannerLoaded = [] {
    DEBUG_OUTPUT("AdvMonoSingleton.BannerOnAdLoadedEvent()");
    TraceEvent("BannerOnAdLoadedEvent");
    // The state changes before listeners are told, so a listener that calls BannerShow passes its
    // Ready check.
    _bannerAdState = State::Ready;
    onBannerAdLoaded().Invoke(true);
  };
  e.onBannerLoadFailed = [](const sdk::AdError& error) {
    DEBUG_OUTPUT("AdvMonoSingleton.BannerOnAdLoadFailedEvent(). Decr=" + error.description +
                 ". Error=" + std::to_string(error.code));
    TraceEvent("BannerOnAdLoadFailedEvent", &error);
    _bannerAdState = State::FailToLoad;
    onBannerAdLoaded().Invoke(false);
  };
  e.onBannerClicked = [] {
    DEBUG_OUTPUT("AdvMonoSingleton.BannerOnAdClickedEvent()");
    TraceEvent("BannerOnAdClickedEvent");
  };
  e.onBannerScreenPresented = [] {
    DEBUG_OUTPUT("AdvMonoSingleton.BannerOnAdScreenPresentedEvent()");
    TraceEvent("BannerOnAdScreenPresentedEvent");
  };
  e.onBannerScreenDismissed = [] {
    DEBUG_OUTPUT("AdvMonoSingleton.BannerOnAdScreenDismissedEvent()");
    TraceEvent("BannerOnAdScreenDismissedEvent");
  };
  e.onBannerLeftApplication = [] {
    DEBUG_OUTPUT("AdvMonoSingleton.BannerOnAdLeftApplicationEvent()");
    TraceEvent("BannerOnAdLeftApplicationEvent");
  };
  e.onInterstitialReady = [] {
    DEBUG_OUTPUT("AdvMonoSingleton.InterstitialOnAdReadyEvent()");
    TraceEvent("InterstitialOnAdReadyEvent");
    interstitialAdState_ = State::Ready;
    onInterstitialAdLoaded().Invoke(true);
  };
  e.onInterstitialLoadFailed = [](const sdk::AdError& error) {
    DEBUG_OUTPUT("AdvMonoSingleton.InterstitialOnAdLoadFailed()");
    TraceEvent("InterstitialOnAdLoadFailed", &error);
    // FailToLoad is a state from which a load may start, so a listener can retry from inside the
    // notification.
    interstitialAdState_ = State::FailToLoad;
    onInterstitialAdLoaded().Invoke(false);
  };
  e.onInterstitialOpened = [] {
    TraceEvent("InterstitialOnAdOpenedEvent");
    // The pending flag covers the gap between the show request and this answer; from here Opened
    // holds back new loads.
    showPending_ = false;
    interstitialAdState_ = State::Opened;
  };
  e.onInterstitialClicked = [] { TraceEvent("InterstitialOnAdClickedEvent"); };
  e.onInterstitialShowSucceeded = [] { TraceEvent("InterstitialOnAdShowSucceededEvent"); };
  e.onInterstitialShowFailed = [](const sdk::AdError& error) {
    TraceEvent("InterstitialOnAdShowFailedEvent", &error);
    showPending_ = false;
    // This must precede the deferred load, which LoadInterstitialNow would ignore if the state
    // were still Ready.
    interstitialAdState_ = State::FailedToShow;
    LoadDeferredInterstitial();
  };
  e.onInterstitialClosed = [] {
    TraceEvent("InterstitialOnAdClosedEvent");
    interstitialAdState_ = State::Closed;
    LoadDeferredInterstitial();
  };
  mediation_->SetEvents(std::move(e));
}

void AdvMonoSingleton::OnApplicationPause(bool isPaused) {
  // Depends on the network existing, not on isInitialized_, so pauses during its startup are
  // forwarded too.
  if (!mediation_) return;
  mediation_->OnApplicationPause(isPaused);
  TraceCall("OnApplicationPause", {{"isPaused", isPaused}});
}

void AdvMonoSingleton::LoadBanner(bool top) {
  DEBUG_OUTPUT(std::string("AdvMonoSingleton.LoadBanner(") + (top ? "TOP" : "BOTTOM") + ")");
  if (!isInitialized_ || !mediation_) return;
  if (_bannerAdState == State::Loading) return;
  // A ready banner is reloaded only for a change of edge: Ready at the top, LoadBanner(true)
  // returns, while LoadBanner(false) goes back to Loading and BannerShow is dropped until the new
  // answer.
  if (_bannerAdState == State::Ready && _isTopPosition == top) return;
  _isTopPosition = top;
  // Set before the request, so an answer arriving from inside LoadBanner is not overwritten with
  // Loading.
  _bannerAdState = State::Loading;
  mediation_->LoadBanner(top ? sdk::BannerPlace::Top : sdk::BannerPlace::Bottom);
  TraceCall("LoadBanner", {{"position", top ? "TOP" : "BOTTOM"}});
}

void AdvMonoSingleton::BannerShow(bool isShow) {
  DEBUG_OUTPUT(std::string("AdvMonoSingleton.BannerShow() Show=") + Bool(isShow));
  // Before the banner is ready the request is dropped; the manager still remembers it.
  if (!isInitialized_ || !mediation_ || _bannerAdState != State::Ready) return;
  if (isShow)
    mediation_->DisplayBanner();
  else
    mediation_->HideBanner();
  TraceCall(isShow ? "DisplayBanner" : "HideBanner");
}

bool AdvMonoSingleton::IsReadyInterstitialAd() {
  bool sdkReady = mediation_ && mediation_->IsInterstitialReady();
  // This query also updates the state: if the network has an ad while the state is still Loading,
  // it becomes Ready here without waiting for the callback.
  if (sdkReady) interstitialAdState_ = State::Ready;
  return isInitialized_ && interstitialAdState_ == State::Ready && sdkReady;
}

void AdvMonoSingleton::LoadInterstitial() {
  DEBUG_OUTPUT("AdvMonoSingleton.LoadInterstitial()");
  if (!isInitialized_ || !mediation_) return;
  // The shown interstitial is still on its way up or on the screen: the network could not load
  // the next one now, and nothing else would ask again, so the load waits for it to go.
  if (showPending_ || interstitialAdState_ == State::Opened) {
    // Several requests during one show collapse into this one flag and so into one load.
    loadWhenClosed_ = true;
    return;
  }
  LoadInterstitialNow();
}

void AdvMonoSingleton::LoadInterstitialNow() {
  switch (interstitialAdState_) {
    case State::NotCreated:
    case State::FailToLoad:
    case State::FailedToShow:
    case State::Closed:
      interstitialAdState_ = State::Loading;
      mediation_->LoadInterstitial();
      TraceCall("LoadInterstitial");
      break;
    // An ad that is on its way, waiting or on screen makes the request do nothing. With no default
    // label, compilers can warn when a new state is not handled.
    case State::Loading:
    case State::Ready:
    case State::Opened:
      break;
  }
}

void AdvMonoSingleton::LoadDeferredInterstitial() {
  if (!loadWhenClosed_) return;
  // Cleared before loading, so a request recorded while the load call runs is not wiped out
  // afterwards.
  loadWhenClosed_ = false;
  LoadInterstitialNow();
}

void AdvMonoSingleton::ShowInterstitial() {
  DEBUG_OUTPUT("AdvMonoSingleton.ShowInterstitial()");
  if (!isInitialized_ || !IsReadyInterstitialAd()) return;
  // Raised before the call because the network may answer from inside it; raised afterwards, it
  // would stay true after the opened or failed answer and keep deferring loads.
  showPending_ = true;
  mediation_->ShowInterstitial();
  TraceCall("ShowInterstitial");
}

}  // namespace Core::Services::AdvertisementService
