/*
 * Static calls are forwarded to the service held in one shared slot, which Service() fills with
 * the tracing default whenever it is empty. That default runs continuations synchronously, so a
 * caller's callback finishes before the request returns.
 */
#include "game/services/AdvertisementsManager.h"

#include "game/foundation/GameTrace.h"

namespace Main {

namespace {
// The slot is built on first use, so it is ready even for a call made during static
// initialisation.
std::unique_ptr<IAdvertisementService>& Current() {
  static std::unique_ptr<IAdvertisementService> service;
  return service;
}

// Taking args by value lets "call" be added to the caller's own entries, so BannerShow(true)
// records both "isShow" and "call".
void TraceCall(const char* call, engine::Json args = engine::Json::object()) {
  args["call"] = call;
  GameFoundation::GameTrace::Write("ad", args);
}
}  // namespace

void AdvertisementsManager::SetService(std::unique_ptr<IAdvertisementService> service) {
  // The previous service is destroyed here, so a reference obtained earlier from Service() must
  // not be used afterwards.
  Current() = std::move(service);
}

IAdvertisementService& AdvertisementsManager::Service() {
  auto& s = Current();
  if (!s) s = std::make_unique<TracedAdvertisementService>();
  return *s;
}

void AdvertisementsManager::Initialize(std::function<void()> complete) {
  Service().Initialize(std::move(complete));
}
void AdvertisementsManager::CreateBanner() { Service().CreateBanner(); }
void AdvertisementsManager::BannerShow(bool isShow) { Service().BannerShow(isShow); }
void AdvertisementsManager::CreateAndLoadInterstitialAd() {
  Service().CreateAndLoadInterstitialAd();
}
void AdvertisementsManager::ShowInterstitial(std::function<void()> callBack) {
  Service().ShowInterstitial(std::move(callBack));
}

void TracedAdvertisementService::Initialize(std::function<void()> complete) {
  TraceCall("Initialize");
  // Invoking an empty std::function would throw, so the callback is optional.
  if (complete) complete();
}
void TracedAdvertisementService::CreateBanner() { TraceCall("CreateBanner"); }
void TracedAdvertisementService::BannerShow(bool isShow) {
  TraceCall("BannerShow", {{"isShow", isShow}});
}
void TracedAdvertisementService::CreateAndLoadInterstitialAd() {
  TraceCall("CreateAndLoadInterstitialAd");
}
void TracedAdvertisementService::ShowInterstitial(std::function<void()> callBack) {
  TraceCall("ShowInterstitial");
  if (callBack) callBack();
}

}  // namespace Main
