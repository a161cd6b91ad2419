/*
 * Runs small scenario scripts against scenes built in code and checks the result, the printed text
 * and the number of frames. The fixture registers the components and offers three scenes by name;
 * a test passes script lines to run or runOnSample, which make a new runner and collect its output
 * in out and err. In the sample scene, taps and clicks call Beeper methods through bindings, and
 * those leave traces in fields, log, sounds and device state that the expect lines read back.
 * Messages are compared word for word, so object names, creation order and line positions in the
 * scripts matter.
 */
#include "engine/headless/scenario_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/box_collider.h"
#include "engine/core/engine_components.h"
#include "engine/graphics/graphics_components.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

using namespace engine;
using namespace engine::headless;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Does something observable for every service the runner inspects.
class Beeper : public Component {
 public:
  int count = 0;
  std::string label;
  float speed = 1.0f;
  Vec3 target{0.0f};
  ObjectRef other;

  // Runs in the first frame, which is why scripts step one frame before they expect the log line,
  // the music or never-sleep.
  void start() override {
    engine().log().info("ready");
    engine().device().setNeverSleep(true);
    engine().audio().startMusic(this, SoundClip{"theme", ""}, 1.0f, true);
  }
  // Ends the music this component started. Without it the theme would still be playing after the
  // change to the scene Second, where the play-through expects no music.
  void onDeactivated() override { engine().audio().stopMusic(this); }
  // The key is polled once a frame, so a script has to run a frame between back and expect quit.
  void update() override {
    if (engine().device().backKeyPressed()) engine().device().quit();
  }
  // Counts before it logs, so the first call writes "beep 1". One call leaves four traces, each
  // read by a different expectation: the field, the log line, the sound at volume 0.5 and the
  // vibration.
  void Beep() {
    ++count;
    engine().log().info("beep " + std::to_string(count));
    engine().audio().playOneShot(SoundClip{"beep", ""}, 0.5f);
    engine().device().vibrate();
  }
  void OpenPage() { engine().device().openWebAddress("https://example.com/review"); }
  // Only requests the load. The scene changes in a later frame, so right after the click the
  // script still expects to be in Sample.
  void GoSecond() { engine().requestSceneLoad("Second"); }
  void GoBroken() { engine().requestSceneLoad("Broken"); }
  // Plays both sounds within one call and so within one frame, low first, which is what expect
  // sound-order low high asks for.
  void Chord() {
    engine().audio().playOneShot(SoundClip{"low", ""}, 1.0f);
    engine().audio().playOneShot(SoundClip{"high", ""}, 1.0f);
  }

  static void describe(ClassBuilder<Beeper>& c) {
    ZEPH_FIELD(c, count);
    ZEPH_FIELD(c, label);
    ZEPH_FIELD(c, speed);
    ZEPH_FIELD(c, target);
    ZEPH_FIELD(c, other);
    ZEPH_METHOD(c, Beep);
    ZEPH_METHOD(c, OpenPage);
    ZEPH_METHOD(c, GoSecond);
    ZEPH_METHOD(c, GoBroken);
    ZEPH_METHOD(c, Chord);
  }
};

// Logs each press of the pointer that a frame sees, as the touch ring watches it.
class PressWatcher : public Component {
 public:
  void update() override {
    const Pointer& p = engine().pointer();
    if (p.pressedThisFrame())
      engine().log().info("pressed at " + std::to_string(static_cast<int>(p.position().x)) + " " +
                          std::to_string(static_cast<int>(p.position().y)));
  }
};

// Looks the method up by its registered name, so it must be one of those listed in Beeper's
// describe. The empty braces pass no arguments.
void bind(Bindings& bindings, Beeper& beeper, const char* method) {
  bindings.push_back(MethodBinding{AnyComponentRef(&beeper), beeper.classInfo().method(method), {}});
}

Object& button(Scene& scene, Object& canvas, const char* name, Vec2 pos, Beeper& beeper, const char* method) {
  Object& o = scene.createObject(name, &canvas);
  o.setLocalPosition(Vec3(pos, 0.0f));
  o.addComponent<UiRect>().sizeDelta = Vec2(100.0f, 100.0f);
  o.addComponent<Image>();
  bind(o.addComponent<Button>().onClick, beeper, method);
  return o;
}

// The sample: a camera at the origin looking along +z, a box in front of it, a
// hidden box, one behind and one to the side, two doors of the same name, and
// a canvas with buttons and a full-screen cover that does not block until told to.
void buildSample(Scene& scene) {
  // The order in which the roots are created is part of the tests: the message for /Nowhere lists
  // them from Camera to Lamp in just this order.
  scene.createObject("Camera").addComponent<Camera>();
  Object& box = scene.createObject("Box");
  // Straight ahead of the camera, so its centre falls in the middle of the 1080 by 1920 canvas.
  // That is where the point (540, 960) in the tap tests comes from.
  box.setLocalPosition(Vec3(0.0f, 0.0f, 5.0f));
  Beeper& beeper = box.addComponent<Beeper>();
  bind(box.addComponent<BoxCollider>().onTap, beeper, "Beep");
  // The first element is spelled as a std::pair to fix the element type; the plain braces after it
  // could not be deduced on their own.
  for (const auto& [name, pos] :
       {std::pair{"Hidden", Vec3(0, 0, 3)}, {"Behind", Vec3(0, 0, -5)}, {"Aside", Vec3(40, 0, 5)}}) {
    Object& o = scene.createObject(name);
    o.setLocalPosition(pos);
    o.addComponent<BoxCollider>();
  }
  // Hidden stands nearer to the camera than Box, at 3 against 5 on the same line. Being inactive
  // keeps it out of the way of taps aimed at Box.
  scene.findByPath("/Hidden")->setActive(false);
  Object& turned = scene.createObject("Turned");
  turned.setLocalEulerAngles(Vec3(10.0f, 20.0f, 30.0f));
  Object& rooms = scene.createObject("Rooms");
  // Each Door gets a parent of its own, so the bare name Door is ambiguous while /Rooms/A/Door and
  // /Rooms/B/Door are not.
  scene.createObject("Door", &scene.createObject("A", &rooms));
  scene.createObject("Door", &scene.createObject("B", &rooms));
  Object& canvas = scene.createObject("Canvas");
  canvas.addComponent<Canvas>();
  // The buttons are 100 units wide and high and lie 800 units above or below the middle, well
  // clear of the point where Box is tapped.
  button(scene, canvas, "Go", Vec2(0, -800), beeper, "GoSecond");
  button(scene, canvas, "Broken", Vec2(300, -800), beeper, "GoBroken");
  // Stays a button but is not interactable, so a click on it is refused just as a click on an
  // object without a Button is.
  button(scene, canvas, "Page", Vec2(-300, -800), beeper, "OpenPage").getComponent<Button>()->interactable = false;
  Object& cover = scene.createObject("Cover", &canvas);
  cover.addComponent<UiRect>().sizeDelta = Vec2(1080.0f, 1920.0f);
  // The cover spans the whole canvas, so with raycastTarget on it takes the tap meant for Box. One
  // case of the tap-pick test turns it on to get that failure.
  cover.addComponent<Image>().raycastTarget = false;
  button(scene, canvas, "Chord", Vec2(0, 800), beeper, "Chord");
  scene.createObject("Watcher").addComponent<PressWatcher>();
  Object& lamp = scene.createObject("Lamp");
  // Three different factors, so that mixed-up axes would show in the scale checks.
  lamp.setLocalScale(Vec3(2.0f, 1.0f, 0.5f));
  auto look = std::make_shared<Material>();
  look->color = Vec4(1.0f, 0.5f, 0.0f, 1.0f);
  look->setFloat("_Glow", 2.0f);
  lamp.addComponent<MeshRenderer>().material = look;
  auto sky = std::make_shared<Material>();
  sky->setFloat("_Rotation", 30.0f);
  scene.renderSettings().sky = sky;
}

// Scenes built in code, by name; problems make a load fail.
class BuiltScenes : public SceneSource {
 public:
  using Builder = std::function<void(Scene&, std::vector<SceneProblem>&)>;
  // std::less<> lets find take the string_view directly, without building a std::string for the
  // lookup.
  std::map<std::string, Builder, std::less<>> builders;
  int loads = 0;

  std::unique_ptr<Scene> load(std::string_view name, Engine& engine, std::vector<SceneProblem>& problems) override {
    // Counts attempts, failed ones included. A count of 0 therefore proves that no load was even
    // tried.
    ++loads;
    const auto it = builders.find(name);
    if (it == builders.end()) {
      problems.push_back(SceneProblem{std::string(name) + ".yaml", 0, "no such scene"});
      return nullptr;
    }
    auto scene = std::make_unique<Scene>(engine, std::string(name));
    it->second(*scene, problems);
    if (!problems.empty()) return nullptr;
    return scene;
  }
};

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  // Components are registered before a script runs, because scripts name components and fields as
  // text and bind looks up methods by name. The Broken builder adds two problems, so the tests can
  // check that both get printed.
  ScenarioRunnerTest() {
    registerEngineComponents();
    registry().add<Beeper>("Beeper");
    registry().add<PressWatcher>("PressWatcher");
    scenes.builders["Sample"] = [](Scene& s, std::vector<SceneProblem>&) { buildSample(s); };
    scenes.builders["Second"] = [](Scene& s, std::vector<SceneProblem>&) { s.createObject("Only"); };
    scenes.builders["Broken"] = [](Scene&, std::vector<SceneProblem>& problems) {
      problems.push_back({"scenes/Broken.yaml", 12, "unknown component Foo"});
      problems.push_back({"scenes/Broken.yaml", 14, "no object /Nowhere"});
    };
    settings.echoLog = false;
  }

  // Empties both streams first, so that after several runs in one test they hold the output of the
  // last run alone. The runner is new each time and reads settings as they are now. An opener is
  // passed on only if the test has set one.
  bool run(const std::vector<ScenarioSource>& sources) {
    out.str("");
    err.str("");
    ScenarioRunner runner(scenes, settings, out, err);
    if (opener) runner.setStoreOpener(opener);
    return runner.runSources(sources);
  }
  // Names the script t.scn, the prefix the expected messages start with.
  bool run(const std::string& script) { return run({{"t.scn", script}}); }
  // The sample loaded and started, then the lines.
  bool runOnSample(const std::string& lines) { return run("load Sample\nframes 1\n" + lines); }

  BuiltScenes scenes;
  ScenarioSettings settings;
  StoreOpener opener;
  std::ostringstream out;
  std::ostringstream err;
};

// The inexact numbers are deliberate and show the tolerances: 5.0005 passes for a position of 5
// and 10.05 for an angle of 10. Rotations are compared as orientations: 370 is 10 plus a full
// turn, and [170, 200, 210] is [10, 20, 30] written as 180 - x, y + 180, z + 180. Count is 2
// because tap and tap-pick each call Beep once.
TEST_F(ScenarioRunnerTest, APlayThroughPassesAndSaysHowManyFramesRan) {
  const std::string script = R"(# every kind of command, all passing
load Sample
frames 1
expect never-sleep true
expect music theme
expect log "ready"
tap Box
tap-pick /Box
expect field Box Beeper count 2
expect log "beep 2"
expect sound beep 0.5
expect vibrations 2
clear-sounds
clear-log
expect no-sound beep
expect no-log "beep 1"
set Box Beeper label "扉が\n開いた　！"
expect field Box Beeper label "扉が\n開いた　！"
set /Box Beeper target [1, 2, 3]
expect field /Box Beeper target [1, 2.00001, 3]
set Box Beeper other /Camera
expect field Box Beeper other /Camera
expect active /Rooms/A/Door true
expect self-active Hidden false
expect position Box [0, 0, 5.0005]
expect rotation Turned [10.05, 20, 30]
expect rotation Turned [370, 20, 30]
expect rotation Turned [170, 200, 210]
store Key_Now_roomNum 3
store Key_Name "二"
expect store Key_Now_roomNum 3
expect store Key_Name "二"
store-delete Key_Name
expect no-key Key_Name
store-delete-all
expect no-key Key_Now_roomNum
store-flush
expect quit false
back
frames 1
expect quit
seconds 0.5
click Go
expect scene Sample
frames 1
expect scene Second
expect no-music
)";
  EXPECT_TRUE(run(script)) << err.str();
  // Three single frames plus half a second at 60 frames a second: 3 + 30 = 33.
  EXPECT_EQ(out.str(), "t.scn: passed (33 frames)\n");
  EXPECT_EQ(err.str(), "");
}

struct FailureCase {
  std::string line;
  std::string found;  // the expected message after "t.scn:3: "
};

TEST_F(ScenarioRunnerTest, AFailureNamesTheLineWhatWasExpectedAndWhatWasFound) {
  // Each line runs in a sample of its own, so the values found are those after one frame: count 0,
  // one log line "ready" and the theme at volume 1 as the only sound.
  const std::vector<FailureCase> cases = {
      {"expect field Box Beeper count 2", "expected Beeper.count of /Box to be 2, found 0"},
      {"expect field Box Beeper label \"扉\"", "expected Beeper.label of /Box to be \"扉\", found \"\""},
      {"expect field Box Beeper speed 1.01", "expected Beeper.speed of /Box to be 1.01, found 1"},
      {"expect active Hidden true", "expected /Hidden active in the hierarchy, found inactive (inactive itself)"},
      {"expect self-active Box false", "expected /Box itself inactive, found active"},
      {"tap Hidden", "expected /Hidden tappable, found the object inactive"},
      {"tap Camera", "expected a BoxCollider on /Camera, found none"},
      {"click Page", "expected /Canvas/Page clickable, found it not an interactable button"},
      {"click Box", "expected /Box clickable, found it not an interactable button"},
      {"set Camera Beeper count 1", "expected a Beeper on /Camera, found none; its components: Camera"},
      {"expect position Box [0, 0, 4]", "expected /Box at [0, 0, 4], found [0, 0, 5]"},
      {"expect rotation Turned [10.5, 20, 30]", "expected /Turned turned to [10.5, 20, 30], found [10, 20, 30]"},
      {"expect scale Lamp [2, 1, 0.6]", "expected /Lamp scaled to [2, 1, 0.6], found [2, 1, 0.5]"},
      {"expect material Lamp color [1, 0.5, 0, 0.5]",
       "expected the material of /Lamp coloured [1, 0.5, 0, 0.5], found [1, 0.5, 0, 1]"},
      {"expect material Lamp _Glow 3", "expected the material of /Lamp _Glow to be 3, found 2"},
      {"expect material Lamp _Rotation 0",
       "expected the material of /Lamp to have the float _Rotation, found no such float"},
      {"expect material Box color [1, 1, 1, 1]",
       "expected a MeshRenderer on /Box, found none; its components: Beeper, BoxCollider"},
      {"expect sky _Rotation 31", "expected the sky _Rotation to be 31, found 30"},
      {"expect sound-order theme beep", "expected the sound theme and then beep in one frame, found theme (1)"},
      {"expect log \"nothing\"", "expected the log line \"nothing\", found it not among 1 line; the last: \"ready\""},
      {"expect no-log ready", "expected no log line \"ready\", found it"},
      {"expect sound beep", "expected the sound beep, found theme (1)"},
      {"expect music other", "expected the music other playing, found theme"},
      {"expect no-music theme", "expected the music theme not playing, found theme"},
      {"expect store Key 1", "expected store Key to hold 1, found no key"},
      {"expect vibrations 1", "expected 1 vibration, found 0"},
      {"expect scene Other", "expected scene Other, found Sample"},
      {"expect opened https://example.com/",
       "expected the address https://example.com/ opened, found no address opened"},
      {"expect never-sleep false", "expected never-sleep off, found on"},
      {"expect quit", "expected a quit, found none"},
      {"expect ad rewarded", "expected a rewarded ad on screen, found no ad"},
      {"ad-close", "expected an ad on screen, found none"},
  };
  for (const FailureCase& c : cases) {
    EXPECT_FALSE(runOnSample(c.line)) << c.line;
    EXPECT_EQ(err.str(), "t.scn:3: " + c.found + "\n") << c.line;
    // A failed script must not print its passed line.
    EXPECT_EQ(out.str(), "") << c.line;
  }
}

TEST_F(ScenarioRunnerTest, ObjectsAreFoundByPathOrByAUniqueName) {
  // A leading slash means a full path, anything else a name that must be unique in the scene. A
  // failed path lists the children of the deepest parent that was found, so /Rooms/C/Door shows A
  // and B. A name that differs only in case, box for Box, brings a suggestion, while Bx brings
  // none.
  const std::vector<FailureCase> cases = {
      {"tap Door", "expected one object named Door, found 2: /Rooms/A/Door, /Rooms/B/Door"},
      {"tap /Rooms/C/Door", "expected an object /Rooms/C/Door, found none; the children of /Rooms are A, B"},
      {"tap /Nowhere",
       "expected an object /Nowhere, found none; the scene's roots are Camera, Box, Hidden, Behind, "
       "Aside, Turned, Rooms, Canvas, Watcher, Lamp"},
      {"tap box", "expected an object named box, found none; similar: /Box"},
      {"tap Bx", "expected an object named Bx, found none"},
  };
  for (const FailureCase& c : cases) {
    EXPECT_FALSE(runOnSample(c.line)) << c.line;
    EXPECT_EQ(err.str(), "t.scn:3: " + c.found + "\n") << c.line;
  }
  // Cover lies below Canvas, yet its name alone finds it because no other object shares it.
  EXPECT_TRUE(runOnSample("expect active /Rooms/B/Door true\nexpect active Cover true")) << err.str();
}

TEST_F(ScenarioRunnerTest, APathThroughSiblingsOfOneNameMustSayWhichItMeans) {
  scenes.builders["Twins"] = [](Scene& s, std::vector<SceneProblem>&) {
    Object& room = s.createObject("Room");
    // One twin is inactive, so that [0] and [1] give different answers and a wrong index would be
    // noticed.
    s.createObject("Lamp", &room).setActive(false);
    s.createObject("Lamp", &room);
  };
  EXPECT_FALSE(run("load Twins\nexpect active /Room/Lamp true"));
  EXPECT_EQ(err.str(),
            "t.scn:2: expected one object at /Room/Lamp, found several named Lamp at /Room/Lamp "
            "(add [n] to take the n-th, from 0)\n");
  EXPECT_TRUE(run("load Twins\nexpect active /Room/Lamp[0] false\nexpect active /Room/Lamp[1] true")) << err.str();
}

TEST_F(ScenarioRunnerTest, StoreValuesAreTyped) {
  // The integer 5 and the string "5" never match each other. A key holding an empty string still
  // exists, so expect no-key fails on it.
  const std::vector<FailureCase> cases = {
      {"store k 5\nexpect store k \"5\"", "expected store k to hold \"5\", found 5"},
      {"store k \"5\"\nexpect store k 5", "expected store k to hold 5, found \"5\""},
      {"store k \"\"\nexpect no-key k", "expected no key k in the store, found 0 (or \"\")"},
      {"store k -2\nstore-delete-all\nexpect store k -2", "expected store k to hold -2, found no key"},
  };
  for (const FailureCase& c : cases) {
    EXPECT_FALSE(run(c.line)) << c.line;
    // These scripts differ in length, so the failing line is 2 or 3 and only the part after the
    // line number is compared.
    EXPECT_THAT(err.str(), HasSubstr(c.found)) << c.line;
  }
}

TEST_F(ScenarioRunnerTest, TheWholeScriptIsCheckedBeforeAnythingRuns) {
  EXPECT_FALSE(run("load Sample\ntap Box\nfrobnicate\n\nframes x\nexpect field Box Beeper count many"));
  EXPECT_EQ(scenes.loads, 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_THAT(err.str(), StartsWith("t.scn:3: unknown command frobnicate\n"
                                    "t.scn:5: frames N: expected a whole number up to 1000000, found x\n"
                                    "t.scn:6: expect field VALUE: bad value many for Beeper.count: "));
}

struct SyntaxCase {
  std::string line;
  std::string message;
};

TEST_F(ScenarioRunnerTest, ASyntaxErrorSaysWhatIsWrong) {
  // Syntax is checked without the scene: component and field names come from the registry, and Box
  // is not looked up yet. That is why a malformed value for the material of Box is reported here
  // although Box has no MeshRenderer. 4294967296 is 2 to the power of 32, too large for 32 bits.
  const std::vector<SyntaxCase> cases = {
      {"tapp Box", "unknown command tapp (did you mean tap?)"},
      {"expect soud beep", "unknown expectation soud (did you mean sound?); expectations: store, no-key"},
      {"expect", "expect needs what to expect: store, no-key, field"},
      {"tap", "tap takes 1 argument (tap OBJECT), found 0"},
      {"store-flush now", "store-flush takes 0 arguments (store-flush), found 1"},
      {"expect sound a 1 2", "expect sound takes 1 to 2 arguments (expect sound CLIP [VOLUME]), found 3"},
      {"seconds 0", "seconds S: expected a positive number of seconds up to 3600, found 0"},
      {"frames -1", "frames N: expected a whole number up to 1000000, found -1"},
      {"frames \"3\"", "frames N: expected a whole number up to 1000000, found \"3\""},
      {"store k v", "store VALUE: expected an integer of 32 bits or a \"quoted\" string, found v"},
      {"store k 4294967296", "store VALUE: expected an integer of 32 bits or a \"quoted\" string, found 4294967296"},
      {"set Box Beepr count 1", "set COMPONENT: unknown component Beepr (did you mean Beeper?)"},
      {"set Box Beeper cont 1",
       "set FIELD: Beeper has no field cont (did you mean count?); its fields: count, label, speed, target, other"},
      {"tap-point 2000 5", "tap-point X: expected a canvas coordinate from 0 to 1080, found 2000"},
      {"tap-point 5 -1", "tap-point Y: expected a canvas coordinate from 0 to 1920, found -1"},
      {"order shuffle:x", "order scene|reverse|shuffle:SEED: expected scene, reverse or shuffle:SEED, found shuffle:x"},
      {"ads none", "ads offline|fill|no-fill|not-ready: expected offline, fill, no-fill or not-ready, found none"},
      {"platform ios", "platform android|iphone|desktop: expected android, iphone or desktop, found ios"},
      {"expect position Box [1, 2]", "expect position [x,y,z]: expected a vector [x, y, z], found [1, 2]"},
      {"expect scale Box 2", "expect scale [x,y,z]: expected a vector [x, y, z], found 2"},
      {"expect material Box color [1, 1]",
       "expect material VALUE: expected a colour [r, g, b, a] for color, found [1, 1]"},
      {"expect material Box _Rotation [1, 2, 3]",
       "expect material VALUE: expected a number for _Rotation, found [1, 2, 3]"},
      {"expect material Box \"\" 1", "expect material color|FLOAT: expected color or the name of a float property"},
      {"expect sky _Rotation", "expect sky takes 2 arguments (expect sky color|FLOAT VALUE), found 1"},
      {"expect sound-order low", "expect sound-order takes 2 arguments (expect sound-order FIRST SECOND), found 1"},
      {"expect active Box yes", "expect active true|false: expected true or false, found yes"},
      {"expect ad video", "expect ad interstitial|rewarded|none: expected interstitial, rewarded or none, found video"},
  };
  for (const SyntaxCase& c : cases) {
    EXPECT_FALSE(run("load Sample\n" + c.line)) << c.line;
    // Compares the beginning only, since some messages go on with a longer list of expectations.
    EXPECT_THAT(err.str(), StartsWith("t.scn:2: " + c.message)) << c.line;
  }
}

TEST_F(ScenarioRunnerTest, AScriptWithoutCommandsFails) {
  // Comments and blank lines are no commands. Both scripts are reported, so the check goes on
  // after the first bad one.
  EXPECT_FALSE(run({{"empty.scn", ""}, {"comments.scn", "# load Sample\n\n   # frames 1\n"}}));
  EXPECT_EQ(err.str(), "empty.scn: no commands\ncomments.scn: no commands\n");
}

TEST_F(ScenarioRunnerTest, TheFirstFailureStopsTheRun) {
  EXPECT_FALSE(run({{"one.scn", "load Sample\nexpect scene Other\nload Second"}, {"two.scn", "load Second"}}));
  // One load means that neither the last line of one.scn nor anything in two.scn ran.
  EXPECT_EQ(scenes.loads, 1);
  EXPECT_EQ(err.str(), "one.scn:2: expected scene Other, found Sample\n");
}

TEST_F(ScenarioRunnerTest, SceneProblemsArePrintedAndFailTheLineThatCausedTheLoad) {
  const std::string problems =
      "scenes/Broken.yaml:12: unknown component Foo\n"
      "scenes/Broken.yaml:14: no object /Nowhere\n";
  EXPECT_FALSE(run("load Broken"));
  EXPECT_EQ(err.str(), problems + "t.scn:1: expected scene Broken to load, found 2 problems\n");
  EXPECT_FALSE(runOnSample("click Broken\nframes 5\nexpect scene Sample"));
  EXPECT_EQ(err.str(), problems + "t.scn:4: expected scene Broken to load, found 2 problems\n");
}

TEST_F(ScenarioRunnerTest, TapPickTapsOnlyWhatThePlayerWouldHit) {
  const std::vector<FailureCase> cases = {
      {"set /Canvas/Cover Image raycastTarget true\ntap-pick Box",
       "t.scn:4: expected the tap at (540, 960) to reach /Box, found canvas element /Canvas/Cover"},
      {"set Box BoxCollider enabled false\ntap-pick Box",
       "t.scn:4: expected the tap at (540, 960) to reach /Box, found nothing"},
      {"tap-pick Behind", "t.scn:3: expected /Behind in front of the camera, found it behind the camera, or no camera"},
      {"tap-pick Aside", "t.scn:3: expected /Aside on screen, found its centre at "},
  };
  for (const FailureCase& c : cases) {
    EXPECT_FALSE(runOnSample(c.line)) << c.line;
    EXPECT_THAT(err.str(), StartsWith(c.found)) << c.line;
  }
  // A tap at the middle of the canvas hits Box just as tap-pick does, so the two together count 2.
  EXPECT_TRUE(runOnSample("tap-point 540 960\ntap-pick Box\nexpect field Box Beeper count 2")) << err.str();
}

// The taps press the pointer at their point for the next frame, as a click of the mouse does.
TEST_F(ScenarioRunnerTest, TapsPressThePointerWhereTheyTap) {
  // The log stays empty until a frame runs, and a further frame logs nothing, so a press lasts
  // exactly one frame. The point (100, 200) misses Box, so count is 1 after tap-pick and 2 after
  // tap.
  EXPECT_TRUE(runOnSample(R"(tap-point 100 200
expect no-log "pressed at 100 200"
frames 1
expect log "pressed at 100 200"
clear-log
frames 1
expect no-log "pressed at 100 200"
tap-pick Box
frames 1
expect log "pressed at 540 960"
expect field Box Beeper count 1
clear-log
tap Box
frames 1
expect log "pressed at 540 960"
expect field Box Beeper count 2
)")) << err.str();
}

TEST_F(ScenarioRunnerTest, ScaleMaterialsTheSkyAndTheOrderOfSounds) {
  EXPECT_TRUE(runOnSample(R"(expect scale Lamp [2, 1, 0.50001]
expect material Lamp color [1, 0.5, 0, 1]
expect material /Lamp _Glow 2
expect sky _Rotation 30
click Chord
expect sound-order low high
)")) << err.str();
  // The order is not symmetrical: the same two sounds pass as low high and fail as high low. The
  // list of sounds found includes the music.
  EXPECT_FALSE(runOnSample("click Chord\nexpect sound-order high low"));
  EXPECT_EQ(err.str(),
            "t.scn:4: expected the sound high and then low in one frame, found theme (1), low (1), high (1)\n");
  // Both sounds, but a frame apart.
  EXPECT_FALSE(
      runOnSample("click Chord\nframes 1\nclear-sounds\nclick Chord\nexpect sound-order low high\n"
                  "clear-sounds\ntap Box\nframes 1\nclick Chord\nexpect sound-order beep low"));
  EXPECT_THAT(err.str(), StartsWith("t.scn:12: expected the sound beep and then low in one frame"));
}

TEST_F(ScenarioRunnerTest, EachScriptGetsAFreshEngineAndStore) {
  // Leftovers from one.scn would show in two.scn as a key k or as 2 vibrations. No frame is run,
  // so a tap calls its bindings at once.
  EXPECT_TRUE(run({{"one.scn", "load Sample\ntap Box\nstore k 1\nexpect vibrations 1"},
                   {"two.scn", "load Sample\ntap Box\nexpect no-key k\nexpect vibrations 1"}}))
      << err.str();
  EXPECT_EQ(out.str(), "one.scn: passed (0 frames)\ntwo.scn: passed (0 frames)\n");
}

// A restart inside a script: a fresh engine on the same store, with no scene
// until one loads, and sounds, log lines and vibrations counted afresh.
TEST_F(ScenarioRunnerTest, ARestartStartsAFreshEngineOnTheSameStore) {
  EXPECT_TRUE(run(R"(store k 1
load Sample
frames 1
tap Box
expect field Box Beeper count 1
restart
expect store k 1
expect no-log "ready"
expect no-sound beep
expect vibrations 0
expect no-music
load Sample
frames 1
expect field Box Beeper count 0
expect log "ready"
)")) << err.str();
  // Frames are counted over the whole script, one before the restart and one after it.
  EXPECT_EQ(out.str(), "t.scn: passed (2 frames)\n");
  EXPECT_FALSE(run("load Sample\nrestart\ntap Box"));
  EXPECT_EQ(err.str(), "t.scn:3: expected a loaded scene, found none (load one first)\n");
}

TEST_F(ScenarioRunnerTest, AStoreThatCannotBeOpenedFailsTheScript) {
  int opened = 0;
  // Succeeds on the first call and fails on the second, so the store is opened once for each
  // script. The messages it collects are printed before the failure, which names no line because
  // no command was running.
  opener = [&](std::vector<std::string>& messages) -> std::unique_ptr<PreferenceStore> {
    if (++opened == 1) return std::make_unique<MemoryPreferenceStore>();
    messages.push_back("the disk is gone");
    return nullptr;
  };
  EXPECT_FALSE(run({{"one.scn", "store k 1"}, {"two.scn", "store k 2"}}));
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(out.str(), "one.scn: passed (0 frames)\n");
  EXPECT_EQ(err.str(), "the disk is gone\ntwo.scn: expected a preference store, found it could not be opened\n");
}

TEST_F(ScenarioRunnerTest, SecondsRunWholeFramesAtTheStep) {
  // At 60 frames a second, 0.01 seconds is 0.6 of a frame and still runs one whole frame. Two
  // halves run 30 frames each.
  for (const auto& [line, frames] :
       {std::pair{"seconds 1", "60 frames"}, {"seconds 0.01", "1 frame"}, {"seconds 0.5\nseconds 0.5", "60 frames"}}) {
    EXPECT_TRUE(run(line)) << err.str();
    EXPECT_EQ(out.str(), std::string("t.scn: passed (") + frames + ")\n") << line;
  }
  // 0.1f is slightly more than a tenth, so the division gives a little under 10; cutting off the
  // fraction would run 9 frames.
  settings.step = 0.1f;
  EXPECT_TRUE(run("seconds 1"));
  EXPECT_EQ(out.str(), "t.scn: passed (10 frames)\n");
}

}  // namespace
