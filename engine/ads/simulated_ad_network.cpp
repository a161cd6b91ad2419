// Placeholder until the simulated network is written: every load fails.
#include "engine/ads/simulated_ad_network.h"

namespace engine {

struct SimulatedAdNetwork::State {
  SimulatedAdSettings settings;
};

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

SimulatedAdNetwork::SimulatedAdNetwork(SimulatedAdSettings settings) : state_(std::make_shared<State>()) {
  state_->settings = settings;
}
SimulatedAdNetwork::~SimulatedAdNetwork() = default;
void SimulatedAdNetwork::initialize(std::function<void()> done) {
  if (done) done();
}
std::shared_ptr<BannerAd> SimulatedAdNetwork::createBanner(const std::string&, BannerSize, BannerPosition) {
  return nullptr;
}
void SimulatedAdNetwork::loadInterstitial(const std::string&, const AdRequest&, InterstitialLoaded done) {
  done(nullptr, AdError{"offline"});
}
void SimulatedAdNetwork::loadRewarded(const std::string&, const AdRequest&, RewardedLoaded done) {
  done(nullptr, AdError{"offline"});
}
void SimulatedAdNetwork::update(double) {}
void SimulatedAdNetwork::setMode(AdMode mode) { state_->settings.mode = mode; }
AdMode SimulatedAdNetwork::mode() const { return state_->settings.mode; }
std::optional<SimulatedAdNetwork::Showing> SimulatedAdNetwork::showing() const { return std::nullopt; }
void SimulatedAdNetwork::closeShowing() {}
int SimulatedAdNetwork::loadRequests() const { return 0; }
int SimulatedAdNetwork::bannersCreated() const { return 0; }
int SimulatedAdNetwork::rewardsPaid() const { return 0; }

}  // namespace engine
