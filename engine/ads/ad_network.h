#pragma once
// The ad network as the game's placements use it: initialise, a bottom banner,
// interstitials and rewarded videos with load, can-show, show, destroy and
// event callbacks. Every callback is delivered on the frame loop (update).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AdError {
  std::string description;  // printable, for log lines only
};

struct AdRequest {
  std::vector<std::string> keywords;
};

enum class BannerSize { Standard };
enum class BannerPosition { Bottom };

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  virtual void load(const AdRequest& request) = 0;
  virtual bool loaded() const = 0;
};

struct InterstitialEvents {
  std::vector<std::function<void()>> paid, impressionRecorded, clicked, fullScreenOpened, fullScreenClosed;
  std::vector<std::function<void(const AdError&)>> fullScreenFailed;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual bool canShow() const = 0;
  virtual void show() = 0;
  virtual void destroy() = 0;
  InterstitialEvents events;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual bool canShow() const = 0;
  // onReward runs when the player has watched to the end.
  virtual void show(std::function<void()> onReward) = 0;
  virtual void destroy() = 0;
  virtual std::string responseDescription() const = 0;
};

using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<BannerAd> createBanner(const std::string& unitId, BannerSize size,
                                                 BannerPosition position) = 0;
  virtual void loadInterstitial(const std::string& unitId, const AdRequest& request, InterstitialLoaded done) = 0;
  virtual void loadRewarded(const std::string& unitId, const AdRequest& request, RewardedLoaded done) = 0;
  // Delivers the callbacks that fell due; called once per frame by the engine.
  virtual void update(double now) = 0;
};

}  // namespace engine
