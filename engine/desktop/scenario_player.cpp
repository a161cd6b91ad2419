/*
 * Turns a headless scenario run into one that can be watched and heard. playScenarios hands a
 * ScenarioPlayer to the runner as its observer, and the runner calls back into it. Before a
 * command, the player stores a caption and, for a tap or click, a canvas point with a frame
 * countdown. After a frame it draws the scene with those on top, shows it, and returns whether to
 * go on.
 */
#include "engine/desktop/scenario_player.h"

#include <SDL.h>

#include "engine/core/box_collider.h"
#include "engine/desktop/sdl_audio.h"
#include "engine/headless/scenario_commands.h"
#include "engine/headless/scenario_values.h"
#include "engine/ui/canvas_size.h"
#include "engine/ui/picking.h"
#include "engine/ui/ui_rect.h"

namespace engine::desktop {

namespace {

using headless::ScenarioSession;

// Counted in drawn frames, not seconds: at a step of 1/60 s, 24 frames last 0.4 s.
constexpr int kMarkFrames = 24;
constexpr float kMarkSize = 36.0f;
const Color kMarkColor{1.0f, 0.95f, 0.6f, 0.85f};
const Color kCaptionBack{0.0f, 0.0f, 0.0f, 0.55f};
const Color kCaptionText{0.95f, 0.95f, 0.9f, 1.0f};

// Aims at the collider's centre carried into the world, which may lie away from the object's own
// position.
std::optional<Vec2> colliderPoint(const Scene& scene, const Object& object) {
  const auto* collider = object.getComponent<BoxCollider>();
  if (!collider) return std::nullopt;
  return projectToCanvas(scene, Vec3(object.worldMatrix() * Vec4(collider->center, 1.0f)));
}

// The mean of the four corners is the middle even when the rectangle is turned or its pivot is off
// centre.
Vec2 rectCentre(const Object& object) {
  const RectCorners c = rectFrameOf(object).corners();
  return (c[0] + c[1] + c[2] + c[3]) * 0.25f;
}

std::optional<Vec2> canvasArgs(const std::vector<headless::ScriptToken>& args) {
  if (args.size() < 2) return std::nullopt;
  const auto x = headless::parseNumber(args[0].text);
  const auto y = headless::parseNumber(args[1].text);
  if (!x || !y) return std::nullopt;
  return Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

// The name is the usage text up to its first space; with no space, find gives npos and substr
// keeps the whole text.
std::string commandName(const headless::ScenarioCommand& command) {
  const std::string usage = headless::commandUsage(*command.def);
  return usage.substr(0, usage.find(' '));
}

std::string commandLine(const headless::ScenarioCommand& command) {
  std::string line = std::to_string(command.line) + ": " + commandName(command);
  for (const headless::ScriptToken& arg : command.args)
    line += " " + (arg.quoted ? headless::quoteForScript(arg.text) : arg.text);
  return line;
}

// Empties the queue even after a quit event is met, so none is left for the next frame; other
// events are dropped.
bool windowClosed() {
  SDL_Event event;
  bool closed = false;
  while (SDL_PollEvent(&event)) closed = closed || event.type == SDL_QUIT;
  return closed;
}

}  // namespace

std::optional<Vec2> commandPoint(const Scene& scene, const std::string& name,
                                 const std::vector<headless::ScriptToken>& args) {
  if (name == "tap-point") return canvasArgs(args);
  if (name != "tap" && name != "tap-pick" && name != "click") return std::nullopt;
  if (args.empty()) return std::nullopt;
  // A target that isn't found only means no mark here, so the failure's details are discarded.
  headless::ScenarioFailure ignored;
  const Object* object = headless::findScenarioObject(scene, args[0].text, ignored);
  if (!object) return std::nullopt;
  return name == "click" ? std::optional<Vec2>(rectCentre(*object)) : colliderPoint(scene, *object);
}

void ScenarioPlayer::wrapServices(headless::HeadlessServices& services) {
  auto speakers = std::make_unique<SdlAudio>();
  speakers->setLog(soundLog_);
  services.services.audio = std::make_unique<MirroredAudio>(std::move(services.services.audio), std::move(speakers));
  auto ads = std::make_unique<WatchedAdNetwork>(std::move(services.services.ads), *services.ads);
  // The raw pointer is taken before ownership moves into the services, and drawOverlay reads
  // through it later.
  ads_ = ads.get();
  services.services.ads = std::move(ads);
}

void ScenarioPlayer::beforeCommand(ScenarioSession& session, const headless::ScenarioCommand& command) {
  caption_ = commandLine(command);
  const Scene* scene = session.engine().scene();
  if (!scene) return;
  // A command without a point leaves the previous mark to finish fading.
  if (const std::optional<Vec2> point = commandPoint(*scene, commandName(command), command.args)) {
    lastTap_ = point;
    markFrames_ = kMarkFrames;
  }
}

bool ScenarioPlayer::afterFrame(ScenarioSession& session) {
  view_->setLog(session.engine().log());
  view_->draw(session.engine().scene(), Vec2(0.0f), [this](CanvasPainter& painter) { drawOverlay(painter); });
  view_->present();
  // Counted down after drawing, so a new mark is first seen at full strength, 24/24, and last at
  // 1/24.
  if (markFrames_ > 0) --markFrames_;
  return !windowClosed();
}

void ScenarioPlayer::drawOverlay(CanvasPainter& painter) const {
  // Drawn first, so the mark and the caption stay visible over the ad.
  if (ads_) AdCard(*ads_).draw(painter);
  if (markFrames_ > 0 && lastTap_) {
    const Vec2 p = *lastTap_;
    // Halfway, at 12 frames left, the mark's alpha is 0.85 * 0.5 = 0.425.
    const float fade = static_cast<float>(markFrames_) / static_cast<float>(kMarkFrames);
    const Color color{kMarkColor.r, kMarkColor.g, kMarkColor.b, kMarkColor.a * fade};
    painter.fillRect(rectCorners(p - Vec2(kMarkSize, 6.0f), p + Vec2(kMarkSize, 6.0f)), color);
    painter.fillRect(rectCorners(p - Vec2(6.0f, kMarkSize), p + Vec2(6.0f, kMarkSize)), color);
  }
  const RectCorners strip = rectCorners(Vec2(0.0f, kCanvasHeight - 80.0f), Vec2(kCanvasWidth, kCanvasHeight));
  painter.fillRect(strip, kCaptionBack);
  TextStyle style;
  style.text = caption_;
  style.fontSize = 36;
  style.color = kCaptionText;
  style.alignment = TextAlignment::MiddleLeft;
  style.richText = false;
  painter.drawText(rectCorners(Vec2(24.0f, kCanvasHeight - 80.0f), Vec2(kCanvasWidth - 24.0f, kCanvasHeight)), style);
}

bool playScenarios(GameView& view, SceneSource& scenes, ScenarioPlay play, std::ostream& out, std::ostream& err) {
  // Declared before the runner, so it outlives the runner that holds a pointer to it.
  ScenarioPlayer player(view);
  play.settings.observer = &player;
  headless::ScenarioRunner runner(scenes, play.settings, out, err);
  if (play.openStore) runner.setStoreOpener(std::move(play.openStore));
  return runner.runFiles(play.files);
}

}  // namespace engine::desktop
