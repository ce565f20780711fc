/*
 * Drives a local ad network with a queue stepped by hand and checks which events it sends and
 * when. Make turns each event into a word in heard_, and Started also runs Init through and clears
 * that list, so a test hears just what it caused. Answers wait in the queue until it is stepped.
 * The failure codes tell the cases apart: 1 is a load before Init, 2 a failed load, 3 a show with
 * nothing loaded, 4 a failed show.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/LocalAdNetwork.h"
#include "tests/support/PostQueue.h"

namespace {

using sdk::LocalAdNetwork;
using sdk::LocalAdNetworkSettings;

// The network's answers, in order, as short words.
class LocalAdNetworkTest : public ::testing::Test {
 protected:
  // A second call destroys the network before it, so references returned earlier must not be used
  // again; heard_ and the queue carry on.
  LocalAdNetwork& Make(LocalAdNetworkSettings settings = {}) {
    network_ = std::make_unique<LocalAdNetwork>(settings, queue_.Poster());
    sdk::AdMediationEvents e;
    e.onInitializationCompleted = [this] { heard_.push_back("init"); };
    e.onBannerLoaded = [this] { heard_.push_back("banner"); };
    e.onBannerLoadFailed = [this](const sdk::AdError& error) {
      heard_.push_back("banner failed " + std::to_string(error.code));
    };
    e.onInterstitialReady = [this] { heard_.push_back("ready"); };
    e.onInterstitialLoadFailed = [this](const sdk::AdError& error) {
      heard_.push_back("load failed " + std::to_string(error.code));
    };
    e.onInterstitialOpened = [this] { heard_.push_back("opened"); };
    e.onInterstitialShowSucceeded = [this] { heard_.push_back("shown"); };
    e.onInterstitialShowFailed = [this](const sdk::AdError& error) {
      heard_.push_back("show failed " + std::to_string(error.code));
    };
    e.onInterstitialClosed = [this] { heard_.push_back("closed"); };
    network_->SetEvents(std::move(e));
    return *network_;
  }
  LocalAdNetwork& Started(LocalAdNetworkSettings settings = {}) {
    auto& n = Make(settings);
    n.Init("4e7c21d0");
    // The extra 0.05 s is three frames at the queue's 1/60 s, so Init's answer is in before the
    // list is cleared.
    queue_.StepSeconds(settings.initDelay + 0.05);
    heard_.clear();
    return n;
  }

  // Declared before network_ and so destroyed after it, because the poster handed to the network
  // keeps a pointer to this queue.
  testing_support::PostQueue queue_;
  std::unique_ptr<LocalAdNetwork> network_;
  std::vector<std::string> heard_;
};

TEST_F(LocalAdNetworkTest, EveryAnswerComesOnALaterFrameEvenWithNoDelay) {
  LocalAdNetworkSettings s;
  s.initDelay = s.loadDelay = 0;
  auto& n = Make(s);
  n.Init("4e7c21d0");
  EXPECT_TRUE(heard_.empty());
  queue_.Step();
  EXPECT_EQ(heard_, std::vector<std::string>{"init"});
  n.LoadInterstitial();
  EXPECT_EQ(heard_.size(), 1u);
  queue_.Step();
  EXPECT_EQ(heard_, (std::vector<std::string>{"init", "ready"}));
}

TEST_F(LocalAdNetworkTest, TheCardShowsItsCloseButtonAfterTheDelayAndClosesOnlyThen) {
  auto& n = Started();
  n.LoadInterstitial();
  queue_.StepSeconds(0.55);
  ASSERT_TRUE(n.IsInterstitialReady());
  n.ShowInterstitial();
  EXPECT_FALSE(n.IsInterstitialReady());
  queue_.StepSeconds(0.15);
  EXPECT_TRUE(n.cardShown());
  EXPECT_FALSE(n.closeButtonShown());
  n.PressClose();  // not there yet: nothing happens
  queue_.StepSeconds(0.5);
  EXPECT_TRUE(n.cardShown());
  queue_.StepSeconds(0.55);
  EXPECT_TRUE(n.closeButtonShown());
  n.PressClose();
  EXPECT_FALSE(n.cardShown());
  // The card goes at once, but its closed event is heard only when the queue next runs.
  queue_.Step();
  EXPECT_EQ(heard_, (std::vector<std::string>{"ready", "opened", "shown", "closed"}));
}

TEST_F(LocalAdNetworkTest, ACardCanCloseItself) {
  LocalAdNetworkSettings s;
  s.autoCloseDelay = 3;
  auto& n = Started(s);
  n.LoadInterstitial();
  queue_.StepSeconds(0.55);
  n.ShowInterstitial();
  // The card is still up 3.0 s after the call and gone by 3.2 s, so its delay does not start with
  // the call itself.
  queue_.StepSeconds(3.0);
  EXPECT_TRUE(n.cardShown());
  queue_.StepSeconds(0.2);
  EXPECT_FALSE(n.cardShown());
  EXPECT_EQ(heard_.back(), "closed");
}

TEST_F(LocalAdNetworkTest, FailuresFollowTheSeededChances) {
  struct Case {
    float failLoads, failShows;
    std::vector<std::string> heard;
  };
  // Chances of 0 and 1 leave nothing to the draw, so each list of events is certain whatever the
  // seed.
  const Case cases[] = {
      {0, 0, {"ready", "opened", "shown"}},
      {1, 0, {"load failed 2", "show failed 3"}},
      {0, 1, {"ready", "show failed 4"}},
  };
  for (const auto& c : cases) {
    heard_.clear();
    LocalAdNetworkSettings s;
    s.failLoads = c.failLoads;
    s.failShows = c.failShows;
    auto& n = Started(s);
    n.LoadInterstitial();
    queue_.StepSeconds(0.55);
    n.ShowInterstitial();
    queue_.StepSeconds(0.2);
    EXPECT_EQ(heard_, c.heard) << c.failLoads << " " << c.failShows;
  }
}

TEST_F(LocalAdNetworkTest, TheSameSeedFailsTheSameLoads) {
  auto run = [this](unsigned seed) {
    LocalAdNetworkSettings s;
    s.failLoads = 0.5f;
    s.seed = seed;
    // Each run builds a new network, so the draws start over from the seed.
    auto& n = Started(s);
    std::string pattern;
    for (int i = 0; i < 16; ++i) {
      heard_.clear();
      n.LoadBanner(sdk::BannerPlace::Top);
      queue_.StepSeconds(0.55);
      pattern += heard_.size() == 1 && heard_[0] == "banner" ? 'o' : 'x';
    }
    return pattern;
  };
  std::string first = run(3);
  EXPECT_EQ(first, run(3));
  // Both letters must occur, or a network that failed every load, or none, would pass the
  // comparison above.
  EXPECT_NE(first.find('o'), std::string::npos);
  EXPECT_NE(first.find('x'), std::string::npos);
}

TEST_F(LocalAdNetworkTest, ABannerShowsOnlyOnceLoadedAndAskedFor) {
  auto& n = Started();
  n.LoadBanner(sdk::BannerPlace::Bottom);
  n.DisplayBanner();  // still loading: nothing to display
  queue_.StepSeconds(0.55);
  EXPECT_FALSE(n.bannerVisible());
  // The earlier request was not kept for when the load finished, so it has to be made again.
  n.DisplayBanner();
  EXPECT_TRUE(n.bannerVisible());
  EXPECT_EQ(n.bannerPlace(), sdk::BannerPlace::Bottom);
  n.HideBanner();
  EXPECT_FALSE(n.bannerVisible());
}

TEST_F(LocalAdNetworkTest, LoadsBeforeTheStartFailAndMetaDataIsKeptInOrder) {
  auto& n = Make();
  n.SetMetaData("a", "true");
  n.SetMetaData("b", "false");
  n.LoadInterstitial();
  queue_.StepSeconds(0.55);
  EXPECT_EQ(heard_, std::vector<std::string>{"load failed 1"});
  EXPECT_EQ(n.metaData(),
            (std::vector<std::pair<std::string, std::string>>{{"a", "true"}, {"b", "false"}}));
}

TEST_F(LocalAdNetworkTest, AnswersForAGoneNetworkAreDropped) {
  auto& n = Make();
  n.Init("4e7c21d0");
  // Init's answer is still queued here and comes due during the steps below, so its action must
  // notice that the network is gone.
  network_.reset();
  queue_.StepSeconds(1);
  EXPECT_TRUE(heard_.empty());
}

}  // namespace
