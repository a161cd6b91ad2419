/*
 * Checks when a simulated ad network speaks up: load answers and interstitial events arrive from
 * its updates, not from inside the call that asked for them. The fixture owns the network and a
 * clock in seconds; advance moves the clock and passes it on, and the network then delivers what
 * has come due. Interstitial events land in a shared journal that take reads and empties, so a
 * test sees what one step produced. Rewarded videos are followed with counters, and the last test
 * leaves the clock to the engine's frame loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/simulated_ad_network.h"
#include "test_support.h"

using namespace engine;

namespace {

using Kind = SimulatedAdNetwork::Showing::Kind;

// The network driven by hand: time moves only when a test says so.
class SimulatedAdsTest : public ::testing::Test {
 protected:
  // Halves and whole numbers are exact in binary, so a load asked for at 10.0 falls due at exactly
  // 10.5, with no rounding to miss it by.
  static constexpr double kLoad = 0.5;
  static constexpr double kShow = 5.0;

  // Member initialisers run before this body, so net and now hold their values here although they
  // are declared further down.
  SimulatedAdsTest() { net->update(now); }  // the network knows the time from its updates only

  void advance(double seconds) {
    now += seconds;
    net->update(now);
  }

  // The callback writes to a local by reference, so the answer has to come within this advance,
  // before the function returns. The handle is null in the modes that fail a load, and in NotReady
  // it is set but cannot show.
  std::shared_ptr<InterstitialAd> loadedInterstitial() {
    std::shared_ptr<InterstitialAd> ad;
    net->loadInterstitial("unit-i", AdRequest{{"escape"}}, [&](auto handle, auto) { ad = handle; });
    advance(kLoad);
    return ad;
  }
  std::shared_ptr<RewardedAd> loadedVideo() {
    std::shared_ptr<RewardedAd> ad;
    net->loadRewarded("unit-r", AdRequest{}, [&](auto handle, auto) { ad = handle; });
    advance(kLoad);
    return ad;
  }
  // Every event of the interstitial, as "opened", "failed:<text>" and so on.
  void journalEvents(InterstitialAd& ad) {
    // The inner lambda copies its text, because it runs long after note has returned.
    const auto note = [this](const std::string& what) { return [this, what] { journal.push_back(what); }; };
    ad.events.paid.push_back(note("paid"));
    ad.events.impressionRecorded.push_back(note("impression"));
    ad.events.clicked.push_back(note("clicked"));
    ad.events.fullScreenOpened.push_back(note("opened"));
    ad.events.fullScreenClosed.push_back(note("closed"));
    ad.events.fullScreenFailed.push_back([this](const AdError& e) { journal.push_back("failed:" + e.description); });
  }
  // Swapping leaves the journal empty, so the next call returns just the events since this one.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(journal);
    return out;
  }

  std::unique_ptr<SimulatedAdNetwork> net =
      std::make_unique<SimulatedAdNetwork>(SimulatedAdSettings{AdMode::Fill, kLoad, kShow});
  // Starting away from zero shows that delays count from the moment of the request, not from the
  // clock's origin.
  double now = 10.0;
  std::vector<std::string> journal;
};

TEST_F(SimulatedAdsTest, LoadsAnswerAfterTheDelayAccordingToTheMode) {
  const struct {
    AdMode mode;
    bool handle;
    bool ready;
    const char* error;
  } cases[] = {
      {AdMode::Fill, true, true, nullptr},
      {AdMode::NotReady, true, false, nullptr},
      {AdMode::Offline, false, false, "Network error: the device is offline"},
      {AdMode::NoFill, false, false, "No fill"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(adModeName(c.mode)));
    net->setMode(c.mode);
    int answers = 0;
    // One generic check serves both handle types. A null handle must be tested before canShow is
    // asked, since Offline and NoFill give none.
    const auto check = [&](auto handle, const std::optional<AdError>& error) {
      ++answers;
      EXPECT_EQ(handle != nullptr, c.handle);
      EXPECT_EQ(handle && handle->canShow(), c.ready);
      EXPECT_EQ(error ? error->description : "", c.error ? c.error : "");
    };
    net->loadInterstitial("unit-i", AdRequest{{"escape"}}, check);
    net->loadRewarded("unit-r", AdRequest{}, check);
    EXPECT_EQ(answers, 0) << "never from inside the load call";
    advance(kLoad - 0.01);
    EXPECT_EQ(answers, 0);
    advance(0.01);
    EXPECT_EQ(answers, 2);
  }
  // Four modes with two loads each: failed loads count as requests too.
  EXPECT_EQ(net->loadRequests(), 8);
}

TEST_F(SimulatedAdsTest, InterstitialOpensOnTheNextUpdateAndClosesAfterItsTime) {
  auto ad = loadedInterstitial();
  ASSERT_TRUE(ad && ad->canShow());
  journalEvents(*ad);
  ad->show();
  EXPECT_TRUE(take().empty()) << "never from inside show";
  ASSERT_TRUE(net->showing());
  EXPECT_EQ(net->showing()->kind, Kind::Interstitial);
  EXPECT_FALSE(ad->canShow()) << "an ad shows once";
  advance(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"opened", "impression", "paid"}));
  // The show began at 10.5 and runs 5 seconds, so at 14.5 one second is left and at 15.5 it
  // closes.
  advance(kShow - 1.0);
  EXPECT_DOUBLE_EQ(net->showing()->secondsLeft, 1.0);
  EXPECT_TRUE(take().empty());
  advance(1.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(net->showing());
}

TEST_F(SimulatedAdsTest, InterstitialClosedEarlyStillClosesOnce) {
  auto ad = loadedInterstitial();
  journalEvents(*ad);
  ad->show();
  advance(1.0);
  take();
  net->closeShowing();
  EXPECT_FALSE(net->showing());
  EXPECT_TRUE(take().empty());
  // Closing clears the screen at once, but its event waits for an update; a step of zero seconds
  // is enough to deliver it.
  advance(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"closed"}));
  advance(kShow);
  EXPECT_TRUE(take().empty()) << "the original end passes without a second close";
}

TEST_F(SimulatedAdsTest, InterstitialThatCannotShowFailsOnTheNextUpdate) {
  net->setMode(AdMode::NotReady);
  auto notReady = loadedInterstitial();
  net->setMode(AdMode::Fill);
  // Switching back to Fill does not make the earlier handle ready: readiness was settled when it
  // loaded.
  auto spent = loadedInterstitial();
  spent->show();
  advance(kShow);
  for (const auto& ad : {notReady, spent}) {
    journalEvents(*ad);
    ad->show();
    EXPECT_TRUE(take().empty());
    advance(0.0);
    EXPECT_EQ(take(), (std::vector<std::string>{"failed:The ad is not ready to be shown"}));
    EXPECT_FALSE(net->showing());
  }
}

TEST_F(SimulatedAdsTest, EventsRunInRegistrationOrderAndAReloadAnswersInALaterUpdate) {
  // With no load delay, the reload below is due the moment it is asked for, so nothing but the
  // wait for a later update can hold its answer back. The new network has not seen the clock yet,
  // hence the update.
  net = std::make_unique<SimulatedAdNetwork>(SimulatedAdSettings{AdMode::Fill, 0.0, kShow});
  net->update(now);
  auto ad = loadedInterstitial();
  std::shared_ptr<InterstitialAd> next;
  // As a placement does: the scene change first, then destroy and reload.
  ad->events.fullScreenClosed.push_back([&] { journal.push_back("scene"); });
  // This handler is stored in the ad it destroys and lets go, so whoever raises the event must
  // keep the handler alive until it returns.
  ad->events.fullScreenClosed.push_back([&] {
    journal.push_back("reload");
    ad->destroy();
    ad.reset();
    net->loadInterstitial("unit-i", AdRequest{}, [&](auto handle, auto) {
      journal.push_back("loaded");
      next = handle;
    });
  });
  ad->show();
  advance(kShow);
  EXPECT_EQ(take(), (std::vector<std::string>{"scene", "reload"}));
  advance(0.0);
  EXPECT_EQ(take(), (std::vector<std::string>{"loaded"}));
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->canShow());
}

TEST_F(SimulatedAdsTest, VideoPaysOnlyWhenWatchedToTheEnd) {
  int rewards = 0;
  auto watched = loadedVideo();
  watched->show([&] { ++rewards; });
  ASSERT_TRUE(net->showing());
  EXPECT_EQ(net->showing()->kind, Kind::Rewarded);
  advance(kShow - 0.01);
  EXPECT_EQ(rewards, 0);
  advance(0.01);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(net->showing());

  auto closed = loadedVideo();
  closed->show([&] { ++rewards; });
  advance(1.0);
  net->closeShowing();
  advance(kShow);
  EXPECT_EQ(rewards, 1) << "closed early pays nothing";
  EXPECT_FALSE(closed->canShow()) << "the interrupted video stays spent";
  EXPECT_EQ(net->rewardsPaid(), 1);
}

// Unlike an interstitial, a video that cannot show has no failure event here; the caller sees
// neither a showing nor a reward.
TEST_F(SimulatedAdsTest, VideoThatCannotShowDoesNothing) {
  net->setMode(AdMode::NotReady);
  auto video = loadedVideo();
  int rewards = 0;
  video->show([&] { ++rewards; });
  advance(kShow);
  EXPECT_FALSE(net->showing());
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(video->responseDescription().empty());
}

TEST_F(SimulatedAdsTest, DestroyedAdsNeverShowAndCallNothingBack) {
  auto idle = loadedInterstitial();
  journalEvents(*idle);
  idle->destroy();
  EXPECT_FALSE(idle->canShow());
  idle->show();

  auto onScreen = loadedInterstitial();
  journalEvents(*onScreen);
  // Destroying between show and the next update must also drop the opening events already on their
  // way.
  onScreen->show();
  onScreen->destroy();
  EXPECT_FALSE(net->showing());

  auto video = loadedVideo();
  int rewards = 0;
  video->show([&] { ++rewards; });
  video->destroy();
  EXPECT_FALSE(net->showing());
  video->show([&] { ++rewards; });

  advance(kShow);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(rewards, 0);
}

TEST_F(SimulatedAdsTest, AdsTheirOwnerLetGoCallNothingBack) {
  auto video = loadedVideo();
  int rewards = 0;
  video->show([&] { ++rewards; });
  video.reset();
  auto ad = loadedInterstitial();
  bool closed = false;
  ad->events.fullScreenClosed.push_back([&] { closed = true; });
  // The video was shown at 10.5 and would have ended at 15.5. This moves the clock to 16.0, so a
  // reward still owed would be paid here.
  advance(kShow);
  ad->show();
  ad.reset();
  advance(kShow);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(closed);
}

// Banners have no ready state to withhold, so NotReady loads them just as Fill does.
TEST_F(SimulatedAdsTest, BannerLoadsAfterTheDelayOnlyWithANetwork) {
  const struct {
    AdMode mode;
    bool loads;
  } cases[] = {{AdMode::Fill, true}, {AdMode::NotReady, true}, {AdMode::Offline, false}, {AdMode::NoFill, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(adModeName(c.mode)));
    net->setMode(c.mode);
    auto banner = net->createBanner("unit-b", BannerSize::Standard, BannerPosition::Bottom);
    ASSERT_TRUE(banner);
    banner->load(AdRequest{});
    advance(kLoad - 0.01);
    EXPECT_FALSE(banner->loaded());
    advance(0.01);
    EXPECT_EQ(banner->loaded(), c.loads);
  }
  EXPECT_EQ(net->bannersCreated(), 4);
  EXPECT_EQ(net->loadRequests(), 4);
}

TEST_F(SimulatedAdsTest, InitialiseCompletesOnTheNextUpdate) {
  bool done = false;
  net->initialize([&] { done = true; });
  EXPECT_FALSE(done);
  advance(0.0);
  EXPECT_TRUE(done);
}

TEST(SimulatedAdsOnTheFrameLoop, CallbacksFollowTheEngineClock) {
  enginetest::TestEngine t;
  // These frames move the engine's clock on first, so the half second has to be counted from the
  // load, not from the start.
  t.frames(5);
  bool loaded = false;
  t.ads->loadRewarded("unit-r", AdRequest{}, [&](auto, auto) { loaded = true; });
  t.frames(29);  // the default delay is half a second: 30 frames at 60 a second
  EXPECT_FALSE(loaded);
  t.frames(1);
  EXPECT_TRUE(loaded);
}

}  // namespace
