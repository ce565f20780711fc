/*
 * Each public request either goes to the installed service or drives AdvMonoSingleton through a
 * few static flags. Initialize registers the two load handlers and raises _isInitialized when the
 * network answers; load requests before that are dropped. A failed load comes back through its
 * handler, which schedules the same request again. A shown interstitial leaves behind a run-system
 * process whose completion loads the next one, so after the first load request, loading and
 * showing feed each other.
 */
#include "game/services/AdvertisementsManager.h"

#include "game/foundation/Dbg.h"
#include "game/services/AdvMonoSingleton.h"

namespace Main {

namespace {
using Core::Services::AdvertisementService::AdvMonoSingleton;
const char* Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

void AdvertisementsManager::SetService(std::unique_ptr<IAdvertisementService> service) {
  service_ = std::move(service);
}

void AdvertisementsManager::ResetForTests() {
  _isInitialized = false;
  _isBannerShow = false;
  _isInterstitialWasLoaded = false;
  _interstitialClosed = false;
  // The scheduler holds bare pointers to the processes, so they are unregistered before clear()
  // frees them.
  for (auto& p : processes_) GameFoundation::RuntimeUpdate::RemoveRunSystem(p.get());
  processes_.clear();
  finished_.clear();
  service_.reset();
  bannerHandler_ = 0;
  interstitialHandler_ = 0;
}

void AdvertisementsManager::Initialize(std::function<void()> complete) {
  if (service_) return service_->Initialize(std::move(complete));
  DEBUG_OUTPUT("AdvertisementsManager.Initialize()");
  // Added once, however often the start of the game runs.
  AdvMonoSingleton::onBannerAdLoaded().Remove(bannerHandler_);
  AdvMonoSingleton::onInterstitialAdLoaded().Remove(interstitialHandler_);
  bannerHandler_ =
      AdvMonoSingleton::onBannerAdLoaded().Add(&AdvertisementsManager::OnBannerAdLoaded);
  interstitialHandler_ = AdvMonoSingleton::onInterstitialAdLoaded().Add(
      &AdvertisementsManager::OnInterstitialAdLoaded);
  AdvMonoSingleton::Initialize([complete = std::move(complete)] {
    // Set before complete runs, so a CreateBanner or CreateAndLoadInterstitialAd made inside it
    // gets through.
    _isInitialized = true;
    if (complete) complete();
  });
}

void AdvertisementsManager::CreateBanner() {
  if (service_) return service_->CreateBanner();
  if (_isInitialized) AdvMonoSingleton::LoadBanner(true);
}

void AdvertisementsManager::BannerShow(bool isShow) {
  if (service_) return service_->BannerShow(isShow);
  if (isShow == _isBannerShow) return;
  // Stored before the start check: BannerShow(true) ahead of the start is kept, a repeat of it
  // returns early, and OnBannerAdLoaded later passes the stored true on.
  _isBannerShow = isShow;
  if (!_isInitialized) return;
  DEBUG_OUTPUT(std::string("AdvertisementsManager.BannerShow with value=") + Bool(isShow));
  AdvMonoSingleton::BannerShow(isShow);
}

void AdvertisementsManager::OnBannerAdLoaded(bool isLoaded) {
  if (isLoaded) {
    DEBUG_OUTPUT("AdvertisementsManager::AdvMonoSingleton.onBannerAdLoaded => Complete");
    // The request made while the banner was loading was dropped; the new banner takes the
    // visibility the game asked for last.
    AdvMonoSingleton::BannerShow(_isBannerShow);
    return;
  }
  DEBUG_OUTPUT("AdvertisementsManager::AdvMonoSingleton.onBannerAdLoaded => Failed");
  // Going through CreateBanner checks service_ and _isInitialized again when the delay ends; each
  // failed answer schedules one more try, with no limit on their number.
  GameFoundation::RuntimeUpdate::DelayedAction(ReRequestDelay, [] { CreateBanner(); });
}

void AdvertisementsManager::CreateAndLoadInterstitialAd() {
  if (service_) return service_->CreateAndLoadInterstitialAd();
  if (!_isInitialized) return;
  DEBUG_OUTPUT("AdvertisementsManager.CreateAndLoadInterstitialAd");
  AdvMonoSingleton::LoadInterstitial();
}

void AdvertisementsManager::OnInterstitialAdLoaded(bool isLoaded) {
  if (isLoaded) {
    DEBUG_OUTPUT("AdvertisementsManager::AdvMonoSingleton.onInterstitialAdLoaded => Complete");
    _isInterstitialWasLoaded = true;
    return;
  }
  DEBUG_OUTPUT("AdvertisementsManager::AdvMonoSingleton.onInterstitialAdLoaded => Failed");
  _isInterstitialWasLoaded = false;
  GameFoundation::RuntimeUpdate::DelayedAction(ReRequestDelay,
                                               [] { CreateAndLoadInterstitialAd(); });
}

void AdvertisementsManager::ShowInterstitial(std::function<void()> callBack) {
  if (service_) return service_->ShowInterstitial(std::move(callBack));
  finished_.clear();
  if (!_isInitialized || !_isInterstitialWasLoaded) {
    DEBUG_OUTPUT(std::string("AdvertisementsManager.ShowInterstitial: Can't show reason is "
                             "_isInitialized=") +
                 Bool(_isInitialized) +
                 ", _isInterstitialWasLoaded=" + Bool(_isInterstitialWasLoaded));
    if (callBack) callBack();
    return;
  }
  _interstitialClosed = false;
  auto process = std::make_unique<InterstitialProcess>([] {
    DEBUG_OUTPUT("AdvertisementsManager.ShowInterstitial: Closed");
    CreateAndLoadInterstitialAd();
  });
  // AddRunSystem gets a bare pointer while processes_ takes the ownership; moving the unique_ptr
  // does not move the process, so the pointer stays valid.
  GameFoundation::RuntimeUpdate::AddRunSystem(process.get());
  processes_.push_back(std::move(process));
  DEBUG_OUTPUT("AdvertisementsManager.ShowInterstitial: Show");
  AdvMonoSingleton::ShowInterstitial();
  // The loaded advertisement is used up, so until the next successful load a further request takes
  // the early branch and only runs its callBack.
  _isInterstitialWasLoaded = false;
  _interstitialClosed = true;
  if (callBack) callBack();
}

void AdvertisementsManager::InterstitialProcess::Run() {
  if (!_interstitialClosed) return;
  // With _step at 5, five runs see 5, 4, 3, 2 and 1 and return; the sixth sees 0 and goes on.
  if (_step-- != 0) return;
  GameFoundation::RuntimeUpdate::RemoveRunSystem(this);
  // The process is freed only after its completion has run, at the next request or reset.
  auto complete = std::move(_complete);
  for (auto it = processes_.begin(); it != processes_.end(); ++it)
    if (it->get() == this) {
      // Ownership moves to finished_ because this object's Run is still on the stack; erasing a
      // pointer that still owned it would destroy it here.
      finished_.push_back(std::move(*it));
      processes_.erase(it);
      break;
    }
  if (complete) complete();
}

}  // namespace Main
