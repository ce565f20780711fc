/*
 * Runs the interstitial and banner pacing against the local network and checks which calls are
 * made, in what order and when. AdvertisementsManager makes the requests, AdvMonoSingleton passes
 * them to the network, and the answers come back through the game trace, which the fixture
 * collects. Time moves only when a test runs frames, so delays can be checked closely. The
 * managers are static, so they have to be reset around each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/foundation/GameTrace.h"
#include "game/foundation/RuntimeUpdate.h"
#include "game/services/AdvMonoSingleton.h"
#include "game/services/AdvertisementsManager.h"
#include "game/services/ServicePost.h"
#include "sdk/ads/LocalAdNetwork.h"
#include "tests/support/EngineFixture.h"

namespace {

using Core::Services::AdvertisementService::AdvertisementState;
using Core::Services::AdvertisementService::AdvMonoSingleton;
using Main::AdvertisementsManager;

constexpr const char* kKey = "4e7c21d0";

// The pacing over the shipped local network, stepped by the engine's fixed frame clock.
class PacingTest : public testing_support::EngineTest {
 protected:
  // The table test also calls this between its rows, so the collected lines and times are cleared
  // here as well.
  void SetUp() override {
    GameFoundation::RuntimeUpdate::ResetForTests();
    GameFoundation::RuntimeUpdate::Initialize();
    AdvMonoSingleton::ResetForTests();
    AdvertisementsManager::ResetForTests();
    ad_.clear();
    times_.clear();
    AdvMonoSingleton::SetEnvironment([](const char* name) {
      return std::string(name) == "BRIGHTWAY_AD_APP_KEY" ? kKey : nullptr;
    });
    GameFoundation::GameTrace::SetSink([this](const std::string& kind, const engine::Json& f) {
      if (kind != "ad") return;
      // An ad entry is either a call made to the network or an event coming back; both go into one
      // list so that their order can be compared.
      std::string line =
          f.contains("call") ? f["call"].get<std::string>() : f["event"].get<std::string>();
      ad_.push_back(line);
      // Kept in step with ad_: times_[i] is the engine time at which ad_[i] was traced.
      times_.push_back(engine_.time().timeAsDouble());
    });
  }
  void TearDown() override {
    // The sink refers to this fixture, so it goes first; nothing the resets below might trace can
    // reach it.
    GameFoundation::GameTrace::SetSink(nullptr);
    AdvMonoSingleton::ResetForTests();
    AdvertisementsManager::ResetForTests();
    GameFoundation::RuntimeUpdate::ResetForTests();
  }

  // Starts the pacing as the game does: the first interstitial is asked for once the network
  // is up; runs until it has answered.
  sdk::LocalAdNetwork& Start(sdk::LocalAdNetworkSettings settings = {}) {
    auto network = std::make_unique<sdk::LocalAdNetwork>(settings, Main::ServicePost());
    // Taken before the move, which hands over ownership but leaves the network object where it is,
    // so the reference still holds afterwards.
    auto& n = *network;
    AdvMonoSingleton::SetMediation(std::move(network));
    AdvertisementsManager::Initialize([] { AdvertisementsManager::CreateAndLoadInterstitialAd(); });
    // The extra 0.1 s leaves a few frames for the answer to arrive after both delays have run out.
    RunSeconds(settings.initDelay + settings.loadDelay + 0.1f);
    return n;
  }
  void RunSeconds(float seconds) {
    // The small allowance keeps rounding in the summed frame times from adding one more frame when
    // the clock lands just short of the target.
    double until = engine_.time().timeAsDouble() + seconds - 1e-6;
    while (engine_.time().timeAsDouble() < until) engine_.RunFrame();
  }
  // The interstitial's part of the trace.
  std::vector<std::string> Interstitial() const {
    std::vector<std::string> out;
    for (auto& a : ad_)
      if (a.find("Interstitial") != std::string::npos) out.push_back(a);
    return out;
  }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(ad_.begin(), ad_.end(), line));
  }

  std::vector<std::string> ad_;
  std::vector<double> times_;
};

TEST_F(PacingTest, TheInterstitialFollowsTheNetworksAnswers) {
  struct Case {
    const char* name;
    float failLoads, failShows;
    bool pressClose;
    std::vector<std::string> interstitial;
    bool loadedAtEnd;
  };
  const Case cases[] = {
      {"loaded, shown and closed",
       0,
       0,
       true,
       {"LoadInterstitial", "InterstitialOnAdReadyEvent", "ShowInterstitial",
        "InterstitialOnAdOpenedEvent", "InterstitialOnAdShowSucceededEvent",
        "InterstitialOnAdClosedEvent", "LoadInterstitial", "InterstitialOnAdReadyEvent"},
       true},
      // The next load waits for the card: asked for six frames after the show, it is made when
      // the card goes, and not before.
      {"left open",
       0,
       0,
       false,
       {"LoadInterstitial", "InterstitialOnAdReadyEvent", "ShowInterstitial",
        "InterstitialOnAdOpenedEvent", "InterstitialOnAdShowSucceededEvent"},
       false},
      {"show fails",
       0,
       1,
       false,
       {"LoadInterstitial", "InterstitialOnAdReadyEvent", "ShowInterstitial",
        "InterstitialOnAdShowFailedEvent", "LoadInterstitial", "InterstitialOnAdReadyEvent"},
       true},
      // Nothing loaded: the request runs its continuation and shows nothing; the failed load
      // is asked for again after 5 s.
      {"load fails",
       1,
       0,
       false,
       {"LoadInterstitial", "InterstitialOnAdLoadFailed", "LoadInterstitial",
        "InterstitialOnAdLoadFailed"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework sets up once per test, not per row, so each row resets the static
    // managers by hand. Without it a row would begin with the previous row's network and loaded
    // state.
    TearDown();
    SetUp();
    sdk::LocalAdNetworkSettings s;
    s.failLoads = c.failLoads;
    s.failShows = c.failShows;
    auto& network = Start(s);
    int continued = 0;
    AdvertisementsManager::ShowInterstitial([&] { ++continued; });
    EXPECT_EQ(continued, 1);  // in the same frame, whatever the network does
    RunSeconds(1.3f);
    if (c.pressClose) {
      EXPECT_TRUE(network.closeButtonShown());
      network.PressClose();
    }
    // In the failing row this ends 5.9 s after the first failure (0.1 s in Start, then 1.3 and
    // 4.5). The retry at 5 s has been made and answered, while a second one is not due until after
    // 10 s.
    RunSeconds(4.5f);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Interstitial(), c.interstitial);
    EXPECT_EQ(AdvertisementsManager::IsInterstitialWasLoaded(), c.loadedAtEnd);
  }
}

TEST_F(PacingTest, ALoadAskedForWhileTheCardIsUpIsMadeWhenItCloses) {
  auto& network = Start();
  AdvertisementsManager::ShowInterstitial([] {});
  int frames = 0;
  // The limit of 60 frames makes a missing completion fail the count below rather than hang the
  // test.
  while (!log_.Contains("AdvertisementsManager.ShowInterstitial: Closed") && frames < 60) {
    engine_.RunFrame();
    ++frames;
  }
  EXPECT_EQ(frames, 6);  // the completion runs on the sixth frame after the show request
  EXPECT_TRUE(log_.Contains("AdvertisementsManager.CreateAndLoadInterstitialAd"));
  RunSeconds(3);
  ASSERT_TRUE(network.cardShown());
  // The log shows that the manager has already asked for the next load, yet the network has
  // received just the one from Start: the request is held while the card is open.
  EXPECT_EQ(Count("LoadInterstitial"), 1);
  EXPECT_EQ(AdvMonoSingleton::InterstitialAdState(), AdvertisementState::Opened);
  network.PressClose();
  RunSeconds(1);
  // Closing the card releases the held request, which is made once and has been answered within
  // the second.
  EXPECT_EQ(Count("LoadInterstitial"), 2);
  EXPECT_TRUE(AdvertisementsManager::IsInterstitialWasLoaded());
  // And the next show works.
  int continued = 0;
  AdvertisementsManager::ShowInterstitial([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Count("ShowInterstitial"), 2);
}

TEST_F(PacingTest, AFailedLoadIsAskedForAgainEveryFiveSeconds) {
  sdk::LocalAdNetworkSettings s;
  s.failLoads = 1;
  Start(s);
  RunSeconds(16);
  std::vector<double> loads;
  for (size_t i = 0; i < ad_.size(); ++i)
    if (ad_[i] == "LoadInterstitial") loads.push_back(times_[i]);
  // With a load taking d seconds and a retry delay of 5 s, the retries start 5+d, 10+2d and 15+3d
  // after the first load. The run ends about 16.1+d after it, so a load of half a second gives
  // three retries, and the fourth would need more than 20 s.
  ASSERT_EQ(loads.size(), 4u);  // the first and three retries
  // The retry delay counts from the failure, not from the request, so the time the load took is
  // added to it. The tolerance covers times that fall on whole frames.
  for (size_t i = 1; i < loads.size(); ++i)
    EXPECT_NEAR(loads[i] - loads[i - 1], s.loadDelay + AdvertisementsManager::ReRequestDelay, 0.05);
}

TEST_F(PacingTest, AShowWithNothingLoadedRunsTheContinuationAndSaysWhy) {
  sdk::LocalAdNetworkSettings s;
  s.failLoads = 1;
  Start(s);
  int continued = 0;
  AdvertisementsManager::ShowInterstitial([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  // The two flags tell the cases apart: here the network is up and the load is missing, while
  // before the start both are False.
  EXPECT_TRUE(
      log_.Contains("AdvertisementsManager.ShowInterstitial: Can't show reason is "
                    "_isInitialized=True, _isInterstitialWasLoaded=False"));
  EXPECT_EQ(Count("ShowInterstitial"), 0);
}

// Start is not called, so no network is installed. The wish to show the banner is still
// remembered, and the continuation must run or the game would wait for an advertisement that
// cannot come.
TEST_F(PacingTest, BeforeTheNetworkIsUpNothingIsAskedOfItAndContinuationsRunAtOnce) {
  AdvertisementsManager::BannerShow(true);
  AdvertisementsManager::CreateBanner();
  int continued = 0;
  AdvertisementsManager::ShowInterstitial([&] { ++continued; });
  EXPECT_EQ(continued, 1);
  EXPECT_TRUE(AdvertisementsManager::IsBannerShow());
  EXPECT_TRUE(ad_.empty());
  EXPECT_TRUE(log_.Contains("_isInitialized=False, _isInterstitialWasLoaded=False"));
}

TEST_F(PacingTest, TheBannerIsAskedForOncePerChangeAndShowsOnceLoaded) {
  auto& network = Start();
  AdvertisementsManager::CreateBanner();
  AdvertisementsManager::BannerShow(true);
  AdvertisementsManager::BannerShow(true);
  EXPECT_FALSE(network.bannerVisible());  // still loading: the request waits in the manager
  RunSeconds(0.6f);
  EXPECT_TRUE(network.bannerVisible());
  AdvertisementsManager::BannerShow(false);
  AdvertisementsManager::BannerShow(false);
  AdvertisementsManager::BannerShow(true);
  // One load serves every change. The display count is two: once when the load finished with the
  // wish still set, and once for the last change from hidden to shown.
  EXPECT_EQ(Count("LoadBanner"), 1);
  EXPECT_EQ(Count("DisplayBanner"), 2);
  EXPECT_EQ(Count("HideBanner"), 1);
  int passedOn = 0;
  for (auto& t : log_.Infos())
    passedOn += t.find("AdvertisementsManager.BannerShow with value=") != std::string::npos;
  // Five BannerShow calls were made, and the two that repeat the current value are dropped, which
  // leaves true, false, true.
  EXPECT_EQ(passedOn, 3);
  // A ready top banner is not loaded again for the top, only for the bottom.
  AdvMonoSingleton::LoadBanner(true);
  EXPECT_EQ(Count("LoadBanner"), 1);
  // The bottom position counts as a different banner, so the ready one at the top does not satisfy
  // it.
  AdvMonoSingleton::LoadBanner(false);
  EXPECT_EQ(Count("LoadBanner"), 2);
}

TEST_F(PacingTest, AFailedBannerIsAskedForAgainAfterFiveSeconds) {
  sdk::LocalAdNetworkSettings s;
  s.failLoads = 1;
  Start(s);
  AdvertisementsManager::CreateBanner();
  // The retry comes 5 s after the failure, which itself comes a load delay after the request. The
  // checks at 5.4 s and 5.6 s lie either side of that moment.
  RunSeconds(5.4f);
  EXPECT_EQ(Count("LoadBanner"), 1);
  RunSeconds(0.2f);
  EXPECT_EQ(Count("LoadBanner"), 2);
  EXPECT_EQ(AdvMonoSingleton::BannerAdState(), AdvertisementState::Loading);
}

}  // namespace
