#pragma once
// An ad network that needs no network: it fills, fails or is never ready as
// told, on the engine's clock, so that every outcome of the placements can be
// played through in tests and on the desktop.

#include <optional>
#include <string_view>

#include "engine/ads/ad_network.h"

namespace engine {

enum class AdMode {
  Offline,   // every load fails with an error text
  Fill,      // loads after a short delay, ready, shows for a set time, then closes
  NoFill,    // every load fails with a "no fill" error
  NotReady,  // loads, but never becomes ready to show
};
std::optional<AdMode> parseAdMode(std::string_view text);  // "offline", "fill", "no-fill", "not-ready"
std::string_view adModeName(AdMode mode);

struct SimulatedAdSettings {
  AdMode mode = AdMode::Fill;
  double loadDelay = 0.5;     // seconds from a load request to its callback
  double showDuration = 5.0;  // seconds a shown ad stays on screen
};

class SimulatedAdNetwork : public AdNetwork {
 public:
  explicit SimulatedAdNetwork(SimulatedAdSettings settings = {});
  ~SimulatedAdNetwork() override;

  void initialize(std::function<void()> done) override;
  std::shared_ptr<BannerAd> createBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;
  void loadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded done) override;
  void loadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded done) override;
  void update(double now) override;

  void setMode(AdMode mode);
  AdMode mode() const;

  // The full-screen ad on screen now, for the desktop's card and the runner.
  struct Showing {
    enum class Kind { Interstitial, Rewarded } kind;
    double secondsLeft = 0.0;
  };
  std::optional<Showing> showing() const;
  // The player closes the ad on screen before its end (a video pays nothing then).
  void closeShowing();

  // What happened, for tests and the runner.
  int loadRequests() const;
  int bannersCreated() const;
  int rewardsPaid() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace engine
