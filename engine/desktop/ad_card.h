#pragma once
// The simulated ads in the window: a loaded banner as a strip at the bottom of
// the screen, and the full-screen card of an interstitial or a rewarded video
// with its countdown and a close button. A video pays its reward only when its
// countdown ends; closing it early pays nothing.

#include <memory>
#include <vector>

#include "engine/ads/simulated_ad_network.h"
#include "engine/desktop/canvas_painter.h"

namespace engine::desktop {

// The simulated network as the game sees it, keeping track of the banners it
// handed out so that the window can show the loaded ones.
class WatchedAdNetwork : public AdNetwork {
 public:
  explicit WatchedAdNetwork(SimulatedAdSettings settings);
  // Watches a network already made; simulated is the one inner holds (or is).
  WatchedAdNetwork(std::unique_ptr<AdNetwork> inner, SimulatedAdNetwork& simulated)
      : inner_(std::move(inner)), network_(&simulated) {}

  void initialize(std::function<void()> done) override { inner_->initialize(std::move(done)); }
  std::shared_ptr<BannerAd> createBanner(const std::string& unitId, BannerSize size, BannerPosition position) override;
  void loadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded done) override {
    inner_->loadInterstitial(unitId, request, std::move(done));
  }
  void loadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded done) override {
    inner_->loadRewarded(unitId, request, std::move(done));
  }
  void update(double now) override { inner_->update(now); }

  SimulatedAdNetwork& simulated() { return *network_; }
  const SimulatedAdNetwork& simulated() const { return *network_; }
  // A banner still held by the game has loaded.
  bool bannerShown() const;

 private:
  std::unique_ptr<AdNetwork> inner_;
  SimulatedAdNetwork* network_ = nullptr;
  std::vector<std::weak_ptr<BannerAd>> banners_;
};

class AdCard {
 public:
  explicit AdCard(WatchedAdNetwork& ads) : network_(&ads.simulated()), banners_(&ads) {}

  void draw(CanvasPainter& painter) const;
  // A click on an ad belongs to the ad, not to the game: true when the ad took it.
  bool click(Vec2 canvasPoint);
  // Whether a full-screen card covers the game now.
  bool covering() const { return network_->showing().has_value(); }

  // Where the parts sit, in canvas units.
  static RectCorners bannerRect();
  static RectCorners closeButtonRect();

 private:
  void drawBanner(CanvasPainter& painter) const;
  void drawCard(CanvasPainter& painter, const SimulatedAdNetwork::Showing& showing) const;

  bool bannerShown() const { return banners_->bannerShown(); }

  SimulatedAdNetwork* network_;
  const WatchedAdNetwork* banners_;
};

}  // namespace engine::desktop
