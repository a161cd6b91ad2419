/*
 * Builds the demo room in code, object by object. load makes the controller with its tap counter
 * first, because the shapes and the button made after it bind their taps and clicks to that
 * counter. The room supplies the sky material that the counter then turns at each update. The
 * small helpers keep the scene's conventions in one place: how a material is registered, how a
 * shape becomes tappable, how a UI element is anchored.
 */
#include "engine/desktop/demo_scene.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/box_collider.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/graphics_components.h"
#include "engine/graphics/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_rect.h"

namespace engine::desktop {

namespace {

MaterialRef material(Scene& scene, const std::string& name, Vec4 color, Vec3 emission = Vec3(0.0f)) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->color = color;
  m->emission = emission;
  // Transparency follows from alpha alone: the glass at 0.35 is transparent, while the stone at 1
  // is opaque.
  m->transparent = color.a < 1.0f;
  scene.addMaterial(name, m);
  return m;
}

Object& shape(Scene& scene, const std::string& name, Shape kind, const MaterialRef& look, Vec3 at, Vec3 scale,
              Vec3 turn = Vec3(0.0f)) {
  Object& o = scene.createObject(name);
  o.setLocalPosition(at);
  o.setLocalScale(scale);
  o.setLocalEulerAngles(turn);
  auto& r = o.addComponent<MeshRenderer>();
  r.shape = kind;
  r.material = look;
  return o;
}

// Looks the method up by the name given in describe, so renaming a method means changing its
// string there and at each binding. The binding refers to the target component and doesn't own it.
MethodBinding binding(Component& target, const char* method, MethodArg arg = {}) {
  return MethodBinding{AnyComponentRef(&target), target.classInfo().method(method), std::move(arg)};
}

// The object's name travels as the argument of Tap and becomes the key of the count, so two
// objects with one name would share a count. The tap area is a box, even for round shapes.
void tappable(Object& o, DemoTapCounter& counter) {
  auto& box = o.addComponent<BoxCollider>();
  box.onTap.push_back(binding(counter, "Tap", o.name()));
}

UiRect& element(Scene& scene, Object& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 at) {
  Object& o = scene.createObject(name, &parent);
  o.setLocalPosition(Vec3(at, 0.0f));
  auto& rect = o.addComponent<UiRect>();
  // Both anchors on one point give the element a fixed size; with anchors apart it would stretch
  // with its parent.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.sizeDelta = size;
  return rect;
}

SoundRef sound(const std::string& assetsDir, const std::string& name) {
  return std::make_shared<SoundClip>(SoundClip{name, assetsDir + "/" + name});
}

void buildRoom(Scene& scene) {
  RenderSettings& look = scene.renderSettings();
  look.ambientColor = Vec4(0.32f, 0.24f, 0.18f, 1.0f);
  look.fog = true;
  look.fogColor = Vec4(0.09f, 0.06f, 0.05f, 1.0f);
  look.fogDensity = 0.06f;
  look.sky = material(scene, "NightSky", Vec4(0.16f, 0.2f, 0.42f, 1.0f));
  // Gives DemoTapCounter::update a starting angle to add to.
  look.sky->setFloat("_Rotation", 0.0f);

  const auto sandstone = material(scene, "Sandstone", Vec4(0.78f, 0.64f, 0.45f, 1.0f));
  // One material serves all three walls, so a change to it shows on each of them.
  const auto wallStone = material(scene, "WallStone", Vec4(0.6f, 0.47f, 0.36f, 1.0f));
  // The floor's scale of 8 by 10 goes with side walls at x -4 and 4 that are 10 deep; resize them
  // together or gaps open at the edges.
  shape(scene, "Floor", Shape::Plane, sandstone, {0, 0, 3}, {8, 1, 10});
  shape(scene, "BackWall", Shape::Box, wallStone, {0, 1.5f, 7}, {8, 3, 0.3f});
  shape(scene, "LeftWall", Shape::Box, wallStone, {-4, 1.5f, 3}, {0.3f, 3, 10});
  shape(scene, "RightWall", Shape::Box, wallStone, {4, 1.5f, 3}, {0.3f, 3, 10});

  Object& torch = scene.createObject("Torch");
  torch.setLocalPosition({0.3f, 2.7f, 2.2f});
  auto& warm = torch.addComponent<Light>();
  warm.kind = LightKind::Point;
  warm.color = Vec4(1.0f, 0.72f, 0.42f, 1.0f);
  warm.intensity = 1.3f;
  warm.range = 9.0f;
  Object& moon = scene.createObject("Moonlight");
  // Only the rotation matters for a directional light, so no position is set; the torch, a point
  // light, needs the position and a range.
  moon.setLocalEulerAngles({50, 30, 0});
  auto& cool = moon.addComponent<Light>();
  cool.kind = LightKind::Directional;
  cool.color = Vec4(0.55f, 0.62f, 0.85f, 1.0f);
  cool.intensity = 0.45f;

  Object& camera = scene.createObject("Main Camera");
  camera.setLocalPosition({0, 1.7f, -2.6f});
  // Tilted down a little from 1.7 above the floor, so that both the pieces on the floor and the
  // back wall are in view.
  camera.setLocalEulerAngles({15, 0, 0});
  auto& lens = camera.addComponent<Camera>();
  lens.fieldOfView = 60.0f;
  lens.background = Vec4(0.05f, 0.04f, 0.05f, 1.0f);
}

void buildShapes(Scene& scene, DemoTapCounter& counter) {
  // The height in at is about half the height in scale, which stands a piece on the floor: the
  // chest is 0.5 high and sits at 0.25. Change both together. An empty glow means no emission.
  struct Showpiece {
    const char* name;
    Shape kind;
    Vec4 color;
    Vec3 at;
    Vec3 scale;
    Vec3 turn;
    Vec3 glow;
  };
  // Two rows, each piece in a colour of its own so the player tells them apart.
  const Showpiece pieces[] = {
      {"Chest", Shape::Box, {0.75f, 0.16f, 0.1f, 1}, {-0.8f, 0.25f, 1.2f}, {0.7f, 0.5f, 0.45f}, {0, 20, 0}, {}},
      {"Orb", Shape::Sphere, {0.15f, 0.4f, 0.95f, 1}, {0.8f, 0.28f, 1.2f}, {0.55f, 0.55f, 0.55f}, {}, {0.03f, 0.08f, 0.2f}},
      {"Pillar", Shape::Cylinder, {0.85f, 0.8f, 0.7f, 1}, {-1.2f, 0.6f, 2.8f}, {0.4f, 1.2f, 0.4f}, {}, {}},
      {"Cone", Shape::Cone, {0.2f, 0.7f, 0.3f, 1}, {0.0f, 0.35f, 2.8f}, {0.6f, 0.7f, 0.6f}, {}, {}},
      {"Pyramid", Shape::Pyramid, {0.95f, 0.75f, 0.15f, 1}, {1.2f, 0.35f, 2.8f}, {0.8f, 0.7f, 0.8f}, {0, 30, 0}, {}},
      {"Ramp", Shape::Wedge, {0.55f, 0.5f, 0.6f, 1}, {-0.9f, 0.35f, 4.4f}, {0.9f, 0.7f, 1.0f}, {0, 60, 0}, {}},
      {"Ring", Shape::Torus, {0.8f, 0.45f, 0.2f, 1}, {0.9f, 0.55f, 4.4f}, {1.0f, 1.0f, 1.0f}, {70, 0, 0}, {0.1f, 0.04f, 0}},
  };
  for (const Showpiece& p : pieces) {
    // Each piece gets a material under a name of its own, such as ChestLook, so recolouring one
    // leaves the others alone.
    const auto look = material(scene, std::string(p.name) + "Look", p.color, p.glow);
    tappable(shape(scene, p.name, p.kind, look, p.at, p.scale, p.turn), counter);
  }
  // Goes through shape but not tappable, so it has no collider and taps on it are not counted.
  shape(scene, "Glass", Shape::Quad, material(scene, "GlassLook", {0.6f, 0.9f, 1.0f, 0.35f}), {-1.6f, 1.3f, 2.0f},
        {0.6f, 1.0f, 1}, {0, -35, 0});
}

void buildCanvas(Scene& scene, DemoTapCounter& counter, const std::string& assetsDir) {
  Object& canvas = scene.createObject("Canvas");
  canvas.addComponent<Canvas>();

  UiRect& title = element(scene, canvas, "Title", {0.5f, 1.0f}, {1000, 300}, {0, -200});
  auto& text = title.object().addComponent<TextLabel>();
  // The size tag overrides fontSize for the second line, 44 against 72.
  text.text = "<color=#FFD27F>古代の墓</color>  Ancient Tomb\n<size=44><color=#9FE3FF>タップして調べる</color> · tap to look</size>";
  text.fontSize = 72;
  text.color = Color(1.0f);
  text.alignment = TextAlignment::MiddleCenter;

  UiRect& emblem = element(scene, canvas, "Emblem", {0.0f, 1.0f}, {180, 180}, {130, -470});
  auto& picture = emblem.object().addComponent<Image>();
  picture.picture = std::make_shared<Picture>(Picture{"icons/zephtara.svg", assetsDir + "/icons/zephtara.svg"});
  picture.preserveAspect = true;

  UiRect& button = element(scene, canvas, "PressButton", {0.5f, 0.0f}, {520, 150}, {0, 330});
  auto& face = button.object().addComponent<Image>();
  face.color = Color(0.55f, 0.25f, 0.12f, 0.92f);
  // Press takes no argument, so the binding keeps its empty default.
  button.object().addComponent<Button>().onClick.push_back(binding(counter, "Press"));
  // A child of the button with the same size and a centred anchor, so the caption is drawn over
  // the face and stays in its middle. Resize both together.
  UiRect& caption = element(scene, button.object(), "Text (Legacy)", {0.5f, 0.5f}, {520, 150}, {0, 0});
  auto& label = caption.object().addComponent<TextLabel>();
  label.text = "押す · Press";
  label.fontSize = 56;
  label.color = Color(1.0f, 0.95f, 0.85f, 1.0f);
  label.alignment = TextAlignment::MiddleCenter;
}

}  // namespace

void DemoTapCounter::Tap(const std::string& what) {
  // A name not seen before starts at 0, so its first tap makes it 1.
  ++taps[what];
  engine().log().info("demo tap: " + what);
}

void DemoTapCounter::Press() {
  ++presses;
  AudioSource* source = getComponent<AudioSource>();
  // Needs the audio source on the counter's own object, where load puts it. Without a source or a
  // sound the press is still counted and logged.
  if (source && pressSound) source->PlayOneShot(pressSound, 0.4f);
  engine().log().info("demo press");
}

void DemoTapCounter::update() {
  const MaterialRef& sky = scene().renderSettings().sky;
  if (!sky) return;
  // Scaled by the frame time, so the speed doesn't depend on the frame rate: at 3 degrees per
  // second a full turn takes 120 seconds.
  const float turned = sky->getFloat("_Rotation") + skySpeed * engine().clock().deltaTime();
  // Wrapping keeps the angle small enough for a float to hold fine steps: 360.03 becomes 0.03. A
  // negative speed gives angles between -360 and 0.
  sky->setFloat("_Rotation", std::fmod(turned, 360.0f));
}

// taps and presses are left out, as they are counted while running and not set up with the scene.
void DemoTapCounter::describe(ClassBuilder<DemoTapCounter>& c) {
  c.field("skySpeed", &DemoTapCounter::skySpeed)
      .field("pressSound", &DemoTapCounter::pressSound).method("Tap", &DemoTapCounter::Tap).method("Press", &DemoTapCounter::Press);
}

std::unique_ptr<Scene> DemoSceneSource::load(std::string_view name, Engine& engine,
                                             std::vector<SceneProblem>& problems) {
  // An unknown name yields a problem entry and null, and leaves the registry untouched.
  if (name != kSceneName) {
    problems.push_back(SceneProblem{"", 0, "no scene named \"" + std::string(name) + "\""});
    return nullptr;
  }
  registry().add<DemoTapCounter>("DemoTapCounter");
  auto scene = std::make_unique<Scene>(engine, std::string(name));
  Object& controller = scene->createObject("DemoController");
  auto& counter = controller.addComponent<DemoTapCounter>();
  // Sits beside the counter because Press looks for it on its own object.
  controller.addComponent<AudioSource>();
  counter.pressSound = sound(assetsDir_, "sounds/se01.wav");
  // Filled while inactive: a music object starts its clip as it becomes active.
  Object& musicObject = scene->createObject("RoomMusic");
  musicObject.setActive(false);
  auto& music = musicObject.addComponent<AudioSource>();
  music.clip = sound(assetsDir_, "sounds/bgm1.ogg");
  music.loop = true;
  music.volume = 0.5f;
  music.playWhileActive = true;
  musicObject.setActive(true);
  buildRoom(*scene);
  buildShapes(*scene, counter);
  buildCanvas(*scene, counter, assetsDir_);
  return scene;
}

}  // namespace engine::desktop
