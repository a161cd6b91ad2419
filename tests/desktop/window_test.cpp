// The demo scene in a real window (a virtual display in CI): what it draws,
// and what clicks and keys do; and the generated shapes and shadows of a small
// room of their own.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine_components.h"
#include "engine/core/object.h"
#include "engine/desktop/demo_tap_counter.h"
#include "engine/desktop/desktop_game.h"
#include "engine/desktop/texture_cache.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/picking.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"
#include "tests/desktop/sdl_input.h"

using namespace engine;
using namespace engine::desktop;

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Turning left presses the scene's objects named Button_MoveL.
struct LeftButtons : ShortcutButtons {
  std::vector<Object*> buttonsFor(Shortcut shortcut, const Scene& scene) const override {
    std::vector<Object*> found;
    if (shortcut != Shortcut::TurnLeft) return found;
    scene.forEachObject([&](Object& o) {
      if (o.name() == "Button_MoveL") found.push_back(&o);
    });
    return found;
  }
};

// One window for all the tests (opening one is slow on the software
// renderer); each test starts on a freshly loaded demo scene.
class DesktopWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (shared) return;  // the room tests below share the window too
    registerEngineComponents();
    registerDemoComponents();
    DesktopGameSetup setup;
    setup.options.windowed = WindowSize{540, 960};
    setup.prefs = std::make_unique<MemoryPreferenceStore>();
    const std::string source = ZEPH_SOURCE_DIR;
    setup.scenes =
        std::make_unique<SceneLibrary>(SceneLibraryOptions{source + "/" + kSourceDemoDir, source + "/assets"});
    setup.firstScene = kDemoSceneName;
    setup.shortcuts = std::make_shared<LeftButtons>();
    std::string error;
    shared = DesktopGame::create(std::move(setup), error).release();
    if (!shared) openError = error;
  }
  // The window stays open until the process ends: closing it unloads Mesa's
  // driver, whose own caches the leak checker could then no longer name.

  void SetUp() override {
    ASSERT_TRUE(shared) << openError;
    game = shared;
    game->engine().log().setEcho(false);
    ASSERT_TRUE(game->engine().loadScene(kDemoSceneName));
    game->engine().log().clear();
    frames(2);
  }

  static inline DesktopGame* shared = nullptr;
  static inline std::string openError;

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      game->step();
      game->draw();
      if (i + 1 < n) game->present();
    }
  }

  Scene& scene() { return *game->engine().scene(); }
  std::string logText() {
    std::string all;
    for (const LogLine& line : game->engine().log().lines()) all += line.text + "\n";
    return all;
  }
  DemoTapCounter& counter() { return *scene().findByPath("/DemoController")->getComponent<DemoTapCounter>(); }

  void mouse(Uint32 type, Vec2 canvas) { desktoptest::pushMouse(game->window(), type, canvas); }

  void click(Vec2 canvas) {
    mouse(SDL_MOUSEBUTTONDOWN, canvas);
    mouse(SDL_MOUSEBUTTONUP, canvas);
    frames(1);
  }

  void key(SDL_Keycode code) {
    desktoptest::pushKey(code);
    game->step();
  }

  Vec2 onScreen(const char* objectName) {
    const auto at = projectToCanvas(scene(), scene().findByPath(std::string("/") + objectName)->worldPosition());
    EXPECT_TRUE(at);
    return at.value_or(Vec2(0.0f));
  }

  Vec2 canvasCentre(const char* path) { return scene().findByPath(path)->getComponent<UiRect>()->canvasPosition(); }

  // The colour drawn at a canvas point, from the frame drawn last.
  glm::ivec3 pixelAt(const std::vector<unsigned char>& rgba, Vec2 canvas) {
    DesktopWindow& w = game->window();
    const Viewport v = w.viewport();
    const int x = v.x + static_cast<int>(canvas.x * v.scale());
    const int y = w.drawableHeight() - 1 - (v.y + static_cast<int>(canvas.y * v.scale()));
    const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * w.drawableWidth() + x) * 4];
    return {p[0], p[1], p[2]};
  }

  DesktopGame* game = nullptr;
};

TEST_F(DesktopWindowTest, ShapesShowInTheirOwnColours) {
  const std::vector<unsigned char> rgba = game->window().readPixels();
  // Which channel leads at the middle of each piece.
  const struct {
    const char* object;
    int strongest;  // 0 red, 1 green, 2 blue
  } cases[] = {{"Chest", 0}, {"Orb", 2}, {"Cone", 1}};
  for (const auto& c : cases) {
    const glm::ivec3 p = pixelAt(rgba, onScreen(c.object));
    for (int other = 0; other < 3; ++other) {
      if (other == c.strongest) continue;
      EXPECT_GT(p[c.strongest], p[other] + 30) << c.object;
    }
  }
  const glm::ivec3 pyramid = pixelAt(rgba, onScreen("Pyramid"));  // gold: red and green over blue
  EXPECT_GT(std::min(pyramid.r, pyramid.g), pyramid.b + 60);
}

TEST_F(DesktopWindowTest, TheFrameIsLitNotBlank) {
  const std::vector<unsigned char> rgba = game->window().readPixels();
  long bright = 0;
  long pixels = static_cast<long>(rgba.size() / 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4)
    if (rgba[i] + rgba[i + 1] + rgba[i + 2] > 150) ++bright;
  EXPECT_GT(bright, pixels / 2);
}

TEST_F(DesktopWindowTest, TheJapaneseTitleIsDrawnInItsTagColour) {
  // The title's first words are tagged #FFD27F; count that colour over the title.
  const std::vector<unsigned char> rgba = game->window().readPixels();
  const Vec2 centre = canvasCentre("/Canvas/Title");
  int gold = 0;
  for (float y = centre.y - 150; y < centre.y + 150; y += 3)
    for (float x = centre.x - 500; x < centre.x; x += 3) {
      const glm::ivec3 p = pixelAt(rgba, {x, y});
      if (std::abs(p.r - 0xFF) < 40 && std::abs(p.g - 0xD2) < 40 && std::abs(p.b - 0x7F) < 40) ++gold;
    }
  EXPECT_GT(gold, 60);
}

// The sign's green letters across the screen's width at its height: how many, and their mean x.
struct Letters {
  int count = 0;
  float meanX = 0.0f;
};

TEST_F(DesktopWindowTest, ASignInTheRoomIsDrawnAnchoredByItsAlignment) {
  Object& plaque = *scene().findByPath("/Plaque");
  TextLabel& label = *plaque.getComponent<TextLabel>();
  const Vec2 at = onScreen("Plaque");
  const auto letters = [&] {
    frames(1);
    const std::vector<unsigned char> rgba = game->window().readPixels();
    Letters out;
    for (float y = at.y - 60; y < at.y + 60; y += 3)
      for (float x = 0; x < 1080; x += 3) {
        const glm::ivec3 p = pixelAt(rgba, {x, y});
        if (p.g < p.r + 50 || p.g < p.b + 40) continue;
        ++out.count;
        out.meanX += x;
      }
    if (out.count > 0) out.meanX /= static_cast<float>(out.count);
    return out;
  };
  // How far right of the object the letters' middle lies, by sign.
  const struct {
    TextAlignment alignment;
    int side;
  } cases[] = {{TextAlignment::MiddleCenter, 0}, {TextAlignment::MiddleLeft, 1}, {TextAlignment::MiddleRight, -1}};
  for (const auto& c : cases) {
    label.alignment = c.alignment;
    const Letters seen = letters();
    EXPECT_GT(seen.count, 60) << static_cast<int>(c.alignment);
    const float offset = seen.meanX - at.x;
    if (c.side == 0) EXPECT_LT(std::abs(offset), 40.0f);
    else EXPECT_GT(offset * static_cast<float>(c.side), 120.0f) << static_cast<int>(c.alignment);
  }
  plaque.setActive(false);
  EXPECT_EQ(letters().count, 0);
}

TEST_F(DesktopWindowTest, AClickOnAShapeTapsItThroughPicking) {
  click(onScreen("Orb"));
  EXPECT_EQ(counter().taps["Orb"], 1);
  EXPECT_EQ(counter().taps.size(), 1u);
  EXPECT_TRUE(game->engine().log().contains("demo tap: Orb"));
}

TEST_F(DesktopWindowTest, AClickOnTheButtonFiresItsBindingAndNotTheSceneBehind) {
  click(canvasCentre("/Canvas/PressButton"));
  EXPECT_EQ(counter().presses, 1);
  EXPECT_TRUE(counter().taps.empty());
}

TEST_F(DesktopWindowTest, ADragIsATouchButNoClick) {
  const Vec2 from = onScreen("Orb");
  mouse(SDL_MOUSEBUTTONDOWN, from);
  game->step();
  // During the frame after the press the pointer reads as pressed at its point.
  EXPECT_TRUE(game->engine().pointer().isDown());
  mouse(SDL_MOUSEBUTTONUP, from + Vec2(200, 0));
  frames(1);
  EXPECT_FALSE(game->engine().pointer().isDown());
  EXPECT_TRUE(counter().taps.empty());
}

TEST_F(DesktopWindowTest, ThePointerReportsThePressForOneFrame) {
  const Vec2 at = onScreen("Chest");
  mouse(SDL_MOUSEBUTTONDOWN, at);
  // Read inside the frame, as the touch ring does, from a component's step.
  struct Watch : Component {
    bool sawPress = false;
    Vec2 where{0.0f};
    void update() override {
      if (!engine().pointer().pressedThisFrame()) return;
      sawPress = true;
      where = engine().pointer().position();
    }
  };
  Watch& watch = scene().createObject("Watch").addComponent<Watch>();
  game->step();
  EXPECT_TRUE(watch.sawPress);
  EXPECT_NEAR(watch.where.x, at.x, 3.0f);
  EXPECT_NEAR(watch.where.y, at.y, 3.0f);
  watch.sawPress = false;
  game->step();
  EXPECT_FALSE(watch.sawPress);
  mouse(SDL_MOUSEBUTTONUP, at);
  game->step();
}

TEST_F(DesktopWindowTest, TheRoomMusicPlaysWhileItsObjectIsActive) {
  Object& music = *scene().findByPath("/RoomMusic");
  const AudioSource* source = music.getComponent<AudioSource>();
  ASSERT_TRUE(source->isPlaying()) << logText();
  music.setActive(false);
  EXPECT_FALSE(source->isPlaying());
  music.setActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(DesktopWindowTest, ShortcutsPressNavigationButtonsOnlyWhileShown) {
  Object& button = scene().createObject("Button_MoveL", scene().findByPath("/Canvas"));
  auto& b = button.addComponent<Button>();
  b.onClick.push_back(MethodBinding{AnyComponentRef(&counter()), counter().classInfo().method("Press"), {}});
  key(SDLK_LEFT);
  EXPECT_EQ(counter().presses, 1);
  button.setActive(false);
  key(SDLK_LEFT);
  EXPECT_EQ(counter().presses, 1);
}

TEST_F(DesktopWindowTest, EscapeIsTheBackKeyForOneFrameAndDoesNotQuit) {
  struct Watch : Component {
    int backs = 0;
    void update() override { backs += engine().device().backKeyPressed() ? 1 : 0; }
  };
  Watch& watch = scene().createObject("Watch").addComponent<Watch>();
  key(SDLK_ESCAPE);
  game->step();
  EXPECT_EQ(watch.backs, 1);
  EXPECT_EQ(game->engine().device().platform(), Platform::Desktop);
  EXPECT_FALSE(game->quitting());
}

TEST_F(DesktopWindowTest, AFullScreenAdTakesTheClicksUntilClosed) {
  SimulatedAdNetwork& ads = game->ads().simulated();
  std::shared_ptr<RewardedAd> video;
  ads.loadRewarded("unit", {},
                   [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>&) { video = std::move(ad); });
  for (int i = 0; i < 60 && !video; ++i) game->step();
  ASSERT_TRUE(video);
  bool rewarded = false;
  video->show([&] { rewarded = true; });
  frames(1);
  ASSERT_TRUE(ads.showing());
  click(onScreen("Orb"));
  EXPECT_TRUE(counter().taps.empty());  // the card covers the game
  const RectCorners close = AdCard::closeButtonRect();
  click((close[0] + close[2]) * 0.5f);
  EXPECT_FALSE(ads.showing());
  frames(1);
  EXPECT_FALSE(rewarded);  // closed before its end
  click(onScreen("Orb"));
  EXPECT_EQ(counter().taps["Orb"], 1);
}

TEST_F(DesktopWindowTest, VibrationShakesTheViewBriefly) {
  game->engine().device().vibrate();
  DesktopDevice& device = game->device();
  EXPECT_TRUE(device.shaking());
  const int steps = static_cast<int>(std::ceil(DesktopDevice::kShakeSeconds / kStep)) + 1;
  for (int i = 0; i < steps; ++i) game->step();
  EXPECT_FALSE(device.shaking());
}

TEST_F(DesktopWindowTest, OnlySafeWebAddressesAreHandedOn) {
  DeviceServices& device = game->engine().device();
  for (const char* address : {"http://example.com", "file:///etc/passwd", "https://x.com/a b", "javascript:alert(1)"})
    EXPECT_FALSE(device.openWebAddress(address)) << address;
}

// A growing picture (the warp's swirl) passes through many sizes; only the
// sizes drawn lately keep a texture, and a dropped size is drawn again anew.
TEST_F(DesktopWindowTest, APictureKeepsOnlyTheSizesDrawnLately) {
  TextureCache cache(game->engine().log());
  const std::string picture = std::string(ZEPH_SOURCE_DIR) + "/assets/ui/touch-ring.svg";
  for (int side = 32; side <= 2048; side += 32) {
    ASSERT_NE(cache.picture(picture, side, side), nullptr);
    cache.endFrame();
  }
  EXPECT_EQ(cache.textureCount(), 64u);
  for (int i = 0; i < 400; ++i) {
    ASSERT_NE(cache.picture(picture, 64, 64), nullptr);
    cache.endFrame();
  }
  EXPECT_EQ(cache.textureCount(), 1u);
  EXPECT_NE(cache.picture(picture, 2048, 2048), nullptr);
}

// ---- the generated shapes and the key light's shadow ----

class LookRoomTest : public DesktopWindowTest {
 protected:
  void SetUp() override {
    DesktopWindowTest::SetUp();
    const std::string dir = std::string(ZEPH_SOURCE_DIR) + "/tests/fixtures/look";
    SceneLibrary library(SceneLibraryOptions{dir, std::string(ZEPH_SOURCE_DIR) + "/assets"});
    std::vector<SceneProblem> problems;
    auto room = library.loadFile(dir + "/LookRoom.yaml", game->engine(), problems);
    ASSERT_TRUE(room) << (problems.empty() ? "" : formatProblem(problems.front()));
    game->engine().setScene(std::move(room));
    frames(2);
  }

  Vec2 canvasAt(const char* object, Vec3 offset) {
    const Vec3 world = scene().findByPath(std::string("/") + object)->worldPosition() + offset;
    return projectToCanvas(scene(), world).value_or(Vec2(0.0f));
  }
};

// The channels that lead in each shape's colour.
struct Hue {
  bool r, g, b;
};

bool ofHue(glm::ivec3 p, Hue hue) {
  int high = 255, low = 0;
  for (int i = 0; i < 3; ++i) {
    const bool lead = i == 0 ? hue.r : i == 1 ? hue.g : hue.b;
    if (lead) high = std::min(high, p[i]);
    else low = std::max(low, p[i]);
  }
  return high > low + 40;
}

// Each shape shows its colour on itself, where picking finds it too, and not
// in the gaps of its outline that its box collider covers.
TEST_F(LookRoomTest, EachGeneratedShapeIsDrawnAndPickedWhereItIs) {
  const Hue red{true, false, false}, green{false, true, false}, blue{false, false, true}, yellow{true, true, false},
      magenta{true, false, true};
  const struct {
    const char* object;
    Vec3 offset;  // from the object's position, on its front
    Hue hue;
    bool drawn;
  } cases[] = {
      {"Urn", {0, 0.4f, -0.3f}, red, true},        // the belly
      {"Urn", {0.25f, 0.82f, -0.1f}, red, false},  // beside the neck
      {"Wheel", {0, 0, -0.1f}, green, true},         {"Lid", {0.3f, -0.2f, -0.2f}, blue, true},
      {"Elbow", {0.1f, 0.5f, -0.1f}, yellow, true},   // up the upright arm
      {"Elbow", {0.5f, 0.5f, -0.1f}, yellow, false},  // the empty corner
      {"Gate", {-0.68f, 0, -0.15f}, magenta, true},   // the left leg
      {"Gate", {0, 0.42f, -0.15f}, magenta, true},    // the crown
      {"Gate", {0, -0.2f, -0.15f}, magenta, false},   // through the opening
  };
  const std::vector<unsigned char> rgba = game->window().readPixels();
  for (const auto& c : cases) {
    const Vec2 at = canvasAt(c.object, c.offset);
    const glm::ivec3 p = pixelAt(rgba, at);
    EXPECT_EQ(ofHue(p, c.hue), c.drawn) << c.object << " at " << c.offset.x << ", " << c.offset.y << ": " << p.r << " "
                                        << p.g << " " << p.b;
    if (!c.drawn) continue;
    const PickResult hit = pick(scene(), at);
    EXPECT_EQ(hit.object, scene().findByPath(std::string("/") + c.object)) << c.object;
  }
}

// The floor where the post's shadow falls is darker while the key light casts
// shadows, and the floor as far from the post on its other side is not, for a
// directional key light and for a lamp.
TEST_F(LookRoomTest, TheKeyLightsShadowDarkensTheFloorBehindAnObject) {
  Object& post = *scene().findByPath("/Post");
  const Vec3 high = post.worldPosition() + Vec3(0, 0.15f, 0);  // near the post's top
  for (const char* name : {"KeyLight", "KeyLamp"}) {
    SCOPED_TRACE(name);
    Object& light = *scene().findByPath(std::string("/") + name);
    scene().findByPath("/KeyLight")->setActive(light.name() == "KeyLight");
    scene().findByPath("/KeyLamp")->setActive(light.name() == "KeyLamp");
    Light& key = *light.getComponent<Light>();
    const Vec3 along = key.kind == LightKind::Directional ? light.worldRotation() * Vec3(0, 0, 1)
                                                          : glm::normalize(high - light.worldPosition());
    const Vec3 shaded = high + along * (high.y / -along.y);  // down the light onto the floor
    const Vec3 lit = high + Vec3(high.x - shaded.x, -high.y, shaded.z - high.z);
    const auto floorAt = [&](Vec3 world) {
      frames(1);
      return pixelAt(game->window().readPixels(), projectToCanvas(scene(), world).value_or(Vec2(0.0f)));
    };
    key.castShadows = true;
    const glm::ivec3 shadedWith = floorAt(shaded), litWith = floorAt(lit);
    key.castShadows = false;
    const glm::ivec3 shadedWithout = floorAt(shaded), litWithout = floorAt(lit);
    EXPECT_LT(shadedWith.g, shadedWithout.g - 40) << shadedWith.g << " against " << shadedWithout.g;
    EXPECT_NEAR(litWith.g, litWithout.g, 6);
  }
}
}  // namespace
