/*
 * Simulates an ad network on the frame clock, without any real ads. The network owns one shared
 * state: a queue of timed callbacks, the single full-screen slot, the settings and the counters.
 * Loads and shows only queue work there, and update moves the clock and runs what is due, so
 * nothing is answered until update is called. Ads reach the state through weak pointers, and
 * queued callbacks reach the ads the same way, except that a finished load holds its new ad until
 * it is handed over.
 */
#include "engine/ads/simulated_ad_network.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

// A due time of 1.0 still counts as reached when sixty steps of 1/60 add up to slightly less.
constexpr double kSlack = 1e-6;  // fixed frame steps add up with rounding

}  // namespace

// Matches exactly, case included. The words must stay the same as those in adModeName, so that a
// printed mode can be read back.
std::optional<AdMode> parseAdMode(std::string_view text) {
  if (text == "offline") return AdMode::Offline;
  if (text == "fill") return AdMode::Fill;
  if (text == "no-fill") return AdMode::NoFill;
  if (text == "not-ready") return AdMode::NotReady;
  return std::nullopt;
}

std::string_view adModeName(AdMode mode) {
  switch (mode) {
    case AdMode::Offline: return "offline";
    case AdMode::Fill: return "fill";
    case AdMode::NoFill: return "no-fill";
    case AdMode::NotReady: return "not-ready";
  }
  return "fill";
}

namespace simulated_ads {

// Everything the network and its handles share. Handles keep it weakly, so a
// handle that outlives the network simply does nothing.
struct NetworkState {
  struct Pending {
    double due = 0.0;
    // Keeps callbacks with equal due times in the order they were posted.
    unsigned long long seq = 0;
    std::function<void()> run;
  };
  // The full-screen ad on screen. Its handlers run only while the handle is
  // still held by someone: a placement that has gone gets no callbacks.
  struct OnScreen {
    SimulatedAdNetwork::Showing::Kind kind = SimulatedAdNetwork::Showing::Kind::Interstitial;
    double end = 0.0;
    unsigned long long session = 0;
    // Only compared as an address, never dereferenced, so it may outlast the ad.
    const void* ad = nullptr;
    std::weak_ptr<void> holder;
    std::function<void()> watched;      // shown to the end, on the frame loop
    std::function<void()> closedEarly;  // the player closed it
  };

  SimulatedAdSettings settings;
  double now = 0.0;
  std::vector<Pending> pending;
  unsigned long long nextSeq = 0;
  std::optional<OnScreen> onScreen;
  unsigned long long nextSession = 0;
  int loadRequests = 0;
  int bannersCreated = 0;
  int rewardsPaid = 0;

  // Runs later, from update, never from inside the call that asked.
  void post(double delay, std::function<void()> run) {
    // Callers may pass an empty callback: it is dropped here and never reaches the queue.
    if (!run) return;
    // Delays count from the last update's time. A delay of 0 posted during an update is due at
    // once but runs in the next one.
    pending.push_back(Pending{now + delay, nextSeq++, std::move(run)});
  }

  // NotReady is no error here: the load succeeds, but with an ad that cannot be shown.
  std::optional<AdError> loadError() const {
    if (settings.mode == AdMode::Offline) return AdError{"Network error: the device is offline"};
    if (settings.mode == AdMode::NoFill) return AdError{"No fill"};
    return std::nullopt;
  }

  void putOnScreen(OnScreen shown) {
    shown.end = now + settings.showDuration;
    shown.session = nextSession++;
    const unsigned long long session = shown.session;
    onScreen = std::move(shown);
    // The timer is never cancelled, so it carries its session number. If showing 3 is closed early
    // and showing 4 starts, the timer of 3 finds session 4 on screen and leaves it alone.
    post(settings.showDuration, [this, session] { finishShowing(session); });
  }

  void finishShowing(unsigned long long session) {
    if (!onScreen || onScreen->session != session) return;  // closed or destroyed meanwhile
    OnScreen ended = std::move(*onScreen);
    // The slot is emptied before the handler runs, so the handler can show another ad straight
    // away.
    onScreen.reset();
    if (!ended.holder.expired() && ended.watched) ended.watched();
  }

  void closeEarly() {
    if (!onScreen) return;
    OnScreen closed = std::move(*onScreen);
    onScreen.reset();
    // Videos set no closedEarly handler, so closing one early ends it without a reward.
    if (!closed.holder.expired() && closed.closedEarly) closed.closedEarly();
  }

  void takeOffScreen(const void* ad) {
    // Destroying an ad that is not the one on screen must leave the current showing untouched.
    if (onScreen && onScreen->ad == ad) onScreen.reset();
  }

  // Takes what fell due before running any of it, so whatever the callbacks
  // post waits for a later update.
  void deliverDue(double time) {
    now = time;
    const auto notYet = [time](const Pending& p) { return p.due > time + kSlack; };
    // Callbacks that must wait move to the front and stay queued, and the due ones gather at the
    // tail to be taken out.
    const auto split = std::stable_partition(pending.begin(), pending.end(), notYet);
    std::vector<Pending> due(std::make_move_iterator(split), std::make_move_iterator(pending.end()));
    pending.erase(split, pending.end());
    // A long frame can make several callbacks due together: they run by due time, not by the order
    // of posting. One due at 1.2 runs before one due at 1.5 that was posted earlier.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (Pending& p : due) p.run();
  }
};

using State = NetworkState;

// What interstitials and videos share: readiness, one showing per ad, and
// nothing at all once destroyed.
class FullScreenLife {
 public:
  FullScreenLife(std::weak_ptr<State> state, bool ready) : state_(std::move(state)), ready_(ready) {}

  // Says nothing about the screen being free: while another ad is showing this can be true and
  // claimScreen still refuses.
  bool canShow() const { return ready_ && !shown_ && !destroyed_ && !state_.expired(); }
  bool destroyed() const { return destroyed_; }
  // The network, when this ad may go on screen now; marks the ad as spent.
  std::shared_ptr<State> claimScreen() {
    std::shared_ptr<State> state = state_.lock();
    // A refusal returns before shown_ is set, so an ad turned away by a busy screen can be shown
    // later.
    if (!state || !canShow() || state->onScreen) return nullptr;
    shown_ = true;
    return state;
  }
  std::shared_ptr<State> state() const { return state_.lock(); }
  void destroy(const void* ad) {
    destroyed_ = true;
    if (const auto state = state_.lock()) state->takeOffScreen(ad);
  }

 private:
  std::weak_ptr<State> state_;
  bool ready_;
  bool shown_ = false;
  bool destroyed_ = false;
};

// Runs every callback registered for an event, in registration order. The
// list is copied first: a callback may destroy the ad or register more.
template <class Callback, class... Args>
void fire(const std::vector<Callback>& callbacks, const Args&... args) {
  const auto copy = callbacks;  // NOLINT(performance-unnecessary-copy-initialization): see above
  for (const auto& callback : copy)
    if (callback) callback(args...);
}

class SimulatedInterstitial : public InterstitialAd, public std::enable_shared_from_this<SimulatedInterstitial> {
 public:
  SimulatedInterstitial(std::weak_ptr<State> state, bool ready) : life_(std::move(state), ready) {}

  bool canShow() const override { return life_.canShow(); }

  void show() override {
    if (life_.destroyed()) return;
    // Needs the ad to be owned by a shared_ptr, as the load functions create it. Being weak, it
    // lets queued events lapse once the ad is released.
    const std::weak_ptr<SimulatedInterstitial> self = weak_from_this();
    std::shared_ptr<State> state = life_.claimScreen();
    if (!state) {
      failLater(self);
      return;
    }
    // Posted before putOnScreen posts the end, so even with a show duration of 0 the opened event
    // comes before the closed one.
    state->post(0.0, [self] { withLive(self, [](SimulatedInterstitial& ad) { ad.fireOpened(); }); });
    State::OnScreen shown;
    shown.ad = this;
    shown.holder = self;
    shown.watched = closer(self);
    // The player may close the ad outside an update, so the closed event is posted, while watched
    // already runs inside one and fires directly. The state pointer is raw because the state
    // itself stores this function: a shared one would keep the state alive forever.
    shown.closedEarly = [state = state.get(), close = closer(self)] { state->post(0.0, close); };
    state->putOnScreen(std::move(shown));
  }

  void destroy() override {
    life_.destroy(this);
    events = InterstitialEvents{};
  }

 private:
  template <class F>
  static void withLive(const std::weak_ptr<SimulatedInterstitial>& self, F f) {
    const auto ad = self.lock();
    if (ad && !ad->life_.destroyed()) f(*ad);
  }

  static std::function<void()> closer(const std::weak_ptr<SimulatedInterstitial>& self) {
    return [self] { withLive(self, [](SimulatedInterstitial& ad) { fire(ad.events.fullScreenClosed); }); };
  }

  void failLater(const std::weak_ptr<SimulatedInterstitial>& self) {
    const auto state = life_.state();
    if (!state) return;
    // The reason is settled at the time of the call, though the event arrives with the next
    // update.
    const AdError error{state->onScreen ? "Another ad is already on screen" : "The ad is not ready to be shown"};
    state->post(0.0, [self, error] {
      withLive(self, [&error](SimulatedInterstitial& ad) { fire(ad.events.fullScreenFailed, error); });
    });
  }

  void fireOpened() {
    fire(events.fullScreenOpened);
    // A handler may destroy the ad, so this is checked again before each further event.
    if (!life_.destroyed()) fire(events.impressionRecorded);
    if (!life_.destroyed()) fire(events.paid);
  }

  FullScreenLife life_;
};

class SimulatedRewarded : public RewardedAd, public std::enable_shared_from_this<SimulatedRewarded> {
 public:
  SimulatedRewarded(std::weak_ptr<State> state, bool ready, std::string response)
      : life_(std::move(state), ready), response_(std::move(response)) {}

  bool canShow() const override { return life_.canShow(); }

  // A video that cannot show does nothing: videos have no failure event.
  void show(std::function<void()> onReward) override {
    std::shared_ptr<State> state = life_.claimScreen();
    if (!state) return;
    State::OnScreen shown;
    shown.kind = SimulatedAdNetwork::Showing::Kind::Rewarded;
    shown.ad = this;
    shown.holder = weak_from_this();
    // Runs only if the video reaches its end while the ad is still held and not destroyed. The
    // reward is counted even without a callback.
    shown.watched = [state = state.get(), onReward = std::move(onReward)] {
      ++state->rewardsPaid;
      if (onReward) onReward();
    };
    state->putOnScreen(std::move(shown));
  }

  void destroy() override { life_.destroy(this); }
  std::string responseDescription() const override { return response_; }

 private:
  FullScreenLife life_;
  std::string response_;
};

class SimulatedBanner : public BannerAd, public std::enable_shared_from_this<SimulatedBanner> {
 public:
  explicit SimulatedBanner(std::weak_ptr<State> state) : state_(std::move(state)) {}

  void load(const AdRequest&) override {
    const auto state = state_.lock();
    if (!state) return;
    ++state->loadRequests;
    // The mode is read when the load is asked for, so a later setMode does not stop a banner
    // already on its way.
    if (state->loadError()) return;  // stays empty, as without network
    const std::weak_ptr<SimulatedBanner> self = weak_from_this();
    state->post(state->settings.loadDelay, [self] {
      if (const auto banner = self.lock()) banner->loaded_ = true;
    });
  }
  bool loaded() const override { return loaded_; }

 private:
  std::weak_ptr<State> state_;
  bool loaded_ = false;
};

// A load answers after the delay: an error, or a handle that is ready unless
// the network is set never to be ready.
template <class Ad, class Done, class Make>
void answerLoad(State& state, Done done, Make make) {
  // Counts every request, including those that fail or have no callback.
  ++state.loadRequests;
  if (!done) return;
  if (const std::optional<AdError> error = state.loadError()) {
    state.post(state.settings.loadDelay, [done = std::move(done), error] { done(nullptr, error); });
    return;
  }
  // Readiness is fixed now, not on delivery. The queued callback owns the ad until then, and if
  // done keeps no copy the ad ends with it.
  std::shared_ptr<Ad> ad = make(state.settings.mode == AdMode::Fill);
  state.post(state.settings.loadDelay, [done = std::move(done), ad = std::move(ad)] { done(ad, std::nullopt); });
}

}  // namespace simulated_ads

// Deriving from the shared struct lets state_ convert to the weak pointers that the ads take.
struct SimulatedAdNetwork::State : simulated_ads::NetworkState {};

using simulated_ads::answerLoad;
using simulated_ads::SimulatedBanner;
using simulated_ads::SimulatedInterstitial;
using simulated_ads::SimulatedRewarded;

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings) : state_(std::make_shared<State>()) {
  state_->settings = settings;
}

SimulatedAdNetwork::~SimulatedAdNetwork() = default;

// Answers on the next update in every mode, offline included.
void SimulatedAdNetwork::initialize(std::function<void()> done) { state_->post(0.0, std::move(done)); }

std::shared_ptr<BannerAd> SimulatedAdNetwork::createBanner(const std::string&, BannerSize, BannerPosition) {
  ++state_->bannersCreated;
  return std::make_shared<SimulatedBanner>(state_);
}

void SimulatedAdNetwork::loadInterstitial(const std::string&, const AdRequest&, InterstitialLoaded done) {
  answerLoad<InterstitialAd>(*state_, std::move(done),
                             [this](bool ready) { return std::make_shared<SimulatedInterstitial>(state_, ready); });
}

void SimulatedAdNetwork::loadRewarded(const std::string&, const AdRequest&, RewardedLoaded done) {
  answerLoad<RewardedAd>(*state_, std::move(done), [this](bool ready) {
    // The number is the count of all load requests so far: a first video asked for after one
    // banner load reads "Simulated rewarded ad 2 (fill)" in fill mode.
    const std::string response = "Simulated rewarded ad " + std::to_string(state_->loadRequests) + " (" +
                                 std::string(adModeName(state_->settings.mode)) + ")";
    return std::make_shared<SimulatedRewarded>(state_, ready, response);
  });
}

void SimulatedAdNetwork::update(double now) { state_->deliverDue(now); }

// Affects later loads only; ads already requested keep their outcome.
void SimulatedAdNetwork::setMode(AdMode mode) { state_->settings.mode = mode; }

AdMode SimulatedAdNetwork::mode() const { return state_->settings.mode; }

std::optional<SimulatedAdNetwork::Showing> SimulatedAdNetwork::showing() const {
  if (!state_->onScreen) return std::nullopt;
  // With an end at 7.0 and the clock at 4.5, 2.5 seconds remain. The clamp covers a clock that has
  // passed the end before the finishing callback has run.
  return Showing{state_->onScreen->kind, std::max(0.0, state_->onScreen->end - state_->now)};
}

void SimulatedAdNetwork::closeShowing() { state_->closeEarly(); }

int SimulatedAdNetwork::loadRequests() const { return state_->loadRequests; }

int SimulatedAdNetwork::bannersCreated() const { return state_->bannersCreated; }

int SimulatedAdNetwork::rewardsPaid() const { return state_->rewardsPaid; }

}  // namespace engine
