/*
 * Draws simulated ads over the canvas and routes clicks to them. WatchedAdNetwork passes banner
 * requests to the simulated network and remembers the banners, so the card can tell whether one is
 * loaded. Drawing and clicking share the same rectangle functions, which keeps the visible areas
 * and the clickable ones in step.
 */
#include "engine/desktop/ad_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/canvas_size.h"

namespace engine::desktop {

namespace {

constexpr float kBannerHeight = 170.0f;
const Color kCardBack{0.08f, 0.07f, 0.1f, 0.94f};
const Color kAccent{0.95f, 0.72f, 0.25f, 1.0f};
const Color kPaper{0.97f, 0.95f, 0.9f, 1.0f};

// Expects corner 0 to hold the smallest coordinates and corner 2 the largest; points on the edge
// count as inside.
bool inside(const RectCorners& r, Vec2 p) { return p.x >= r[0].x && p.x <= r[2].x && p.y >= r[0].y && p.y <= r[2].y; }

TextStyle caption(std::string text, int size, const Color& color) {
  TextStyle s;
  s.text = std::move(text);
  s.fontSize = size;
  s.color = color;
  s.alignment = TextAlignment::MiddleCenter;
  s.richText = false;
  return s;
}

}  // namespace

WatchedAdNetwork::WatchedAdNetwork(SimulatedAdSettings settings) {
  auto network = std::make_unique<SimulatedAdNetwork>(settings);
  // Both pointers refer to one object: inner_ owns it, while network_ keeps its concrete type for
  // calls such as closeShowing. It must be read before the move empties the local pointer.
  network_ = network.get();
  inner_ = std::move(network);
}

std::shared_ptr<BannerAd> WatchedAdNetwork::createBanner(const std::string& unitId, BannerSize size,
                                                         BannerPosition position) {
  std::shared_ptr<BannerAd> banner = inner_->createBanner(unitId, size, position);
  // The list does not keep banners alive. Entries whose banner has been released are dropped here,
  // so the list does not grow with each banner ever made.
  std::erase_if(banners_, [](const auto& b) { return b.expired(); });
  banners_.push_back(banner);
  return banner;
}

bool WatchedAdNetwork::bannerShown() const {
  return std::any_of(banners_.begin(), banners_.end(), [](const auto& weak) {
    // Locking keeps the banner alive while its state is read.
    const auto banner = weak.lock();
    return banner && banner->loaded();
  });
}

RectCorners AdCard::bannerRect() { return rectCorners(Vec2(0.0f), Vec2(kCanvasWidth, kBannerHeight)); }

RectCorners AdCard::closeButtonRect() {
  return rectCorners(Vec2(kCanvasWidth - 190.0f, kCanvasHeight - 190.0f),
                     Vec2(kCanvasWidth - 40.0f, kCanvasHeight - 40.0f));
}

void AdCard::draw(CanvasPainter& painter) const {
  if (bannerShown()) drawBanner(painter);
  // Drawn after the banner, so a full-screen ad covers it.
  if (const auto showing = network_->showing()) drawCard(painter, *showing);
}

// Returns true when the click belongs to an ad. While a card covers the canvas it takes all
// clicks, though only the close button acts on them; otherwise only clicks on a shown banner are
// taken.
bool AdCard::click(Vec2 canvasPoint) {
  if (covering()) {
    if (inside(closeButtonRect(), canvasPoint)) network_->closeShowing();
    return true;
  }
  return bannerShown() && inside(bannerRect(), canvasPoint);
}

void AdCard::drawBanner(CanvasPainter& painter) const {
  const RectCorners strip = bannerRect();
  painter.fillRect(strip, Color(0.12f, 0.2f, 0.24f, 1.0f));
  painter.fillRect(rectCorners(Vec2(0.0f, kBannerHeight - 6.0f), Vec2(kCanvasWidth, kBannerHeight)), kAccent);
  painter.drawText(strip, caption("Ad · Simulated banner", 44, kPaper));
}

void AdCard::drawCard(CanvasPainter& painter, const SimulatedAdNetwork::Showing& showing) const {
  const bool video = showing.kind == SimulatedAdNetwork::Showing::Kind::Rewarded;
  painter.fillRect(rectCorners(Vec2(0.0f), Vec2(kCanvasWidth, kCanvasHeight)), kCardBack);
  painter.fillRect(rectCorners(Vec2(90.0f, 560.0f), Vec2(kCanvasWidth - 90.0f, 1360.0f)),
                   Color(0.2f, 0.15f, 0.3f, 1.0f));
  painter.fillRect(rectCorners(Vec2(90.0f, 1350.0f), Vec2(kCanvasWidth - 90.0f, 1360.0f)), kAccent);
  painter.drawText(rectCorners(Vec2(90.0f, 1140.0f), Vec2(kCanvasWidth - 90.0f, 1330.0f)),
                   caption(video ? "Rewarded video" : "Advertisement", 72, kAccent));
  painter.drawText(rectCorners(Vec2(90.0f, 900.0f), Vec2(kCanvasWidth - 90.0f, 1120.0f)),
                   caption("Simulated ad", 56, kPaper));
  // Rounds up, so 4.2 seconds left reads 5 and the count reaches 0 only when no time is left.
  // Negative values are held at 0.
  const int seconds = static_cast<int>(std::ceil(std::max(showing.secondsLeft, 0.0)));
  const std::string countdown = (video ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s";
  painter.drawText(rectCorners(Vec2(90.0f, 620.0f), Vec2(kCanvasWidth - 90.0f, 860.0f)),
                   caption(countdown, 64, kPaper));
  const RectCorners close = closeButtonRect();
  painter.fillRect(close, Color(0.3f, 0.3f, 0.34f, 1.0f));
  painter.drawText(close, caption("✕", 80, kPaper));
}

}  // namespace engine::desktop
