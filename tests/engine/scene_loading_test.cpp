/*
 * Loads complete scenes from the fixture files and checks the object graph that comes out: order
 * of roots, source positions, materials, references, templates and bindings. SceneLoadingTest
 * keeps Main.yaml in its own scene member, and only the tap test moves it into the engine. The two
 * other suites use the bare fixture and load what they need, through the engine by name, from a
 * file or from text built in the test. Where a reference is checked, the target is found again by
 * path and compared as a pointer, so an equal copy would not pass.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/bindings.h"
#include "engine/core/box_collider.h"
#include "engine/graphics/material.h"
#include "engine/scene/field_codec.h"
#include "scene_test_support.h"

using namespace engine;
using scenefixture::Gadget;
using scenetest::gadgetAt;

namespace {

class SceneLoadingTest : public scenetest::SceneFileTest {
 protected:
  void SetUp() override {
    scene = loadFile("valid/Main.yaml");
    ASSERT_NE(scene, nullptr) << problemText();
  }
  // Owned by the test until a test moves it into the engine; after such a move the pointer is null
  // and the scene must be reached another way.
  std::unique_ptr<Scene> scene;
};

std::vector<std::string> rootNames(const Scene& scene) {
  std::vector<std::string> names;
  for (const auto& root : scene.roots()) names.push_back(root->name());
  return names;
}

TEST_F(SceneLoadingTest, IncludedRoomsComeFirstInOrderAndObjectsKnowTheirSource) {
  // RoomA and RoomB are roots like the others, placed ahead of the objects that Main.yaml itself
  // defines, and in the order of the includes.
  EXPECT_EQ(rootNames(*scene), (std::vector<std::string>{"RoomA", "RoomB", "GameController", "SpareDoor"}));
  EXPECT_TRUE(scene->findByPath("/RoomA")->activeInHierarchy());
  EXPECT_FALSE(scene->findByPath("/RoomB/Lever")->activeInHierarchy());
  EXPECT_EQ(scene->findByPath("/RoomA/Key")->tag(), "Item");

  // The source of an included object is the room file it is written in, not the Main.yaml that was
  // loaded, and the line counts within that file.
  const SourceLocation& key = scene->findByPath("/RoomA/Key")->source();
  EXPECT_EQ(key.file, scenetest::kScenesDir + "/valid/rooms/RoomA.yaml");
  EXPECT_EQ(key.line, 26);
  EXPECT_EQ(scene->findByPath("/GameController")->source().line, 13);
}

TEST_F(SceneLoadingTest, MaterialsAndRenderSettingsComeFromAnyFile) {
  const MaterialRef wood = scene->findMaterial("Wood");
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->color, Vec4(0.6f, 0.4f, 0.2f, 1.0f));
  ASSERT_NE(wood->picture, nullptr);
  // The name stays as the scene file writes it, relative to the assets folder, while path is the
  // resolved file that can be opened.
  EXPECT_EQ(wood->picture->name, "items/key.svg");
  EXPECT_TRUE(std::filesystem::is_regular_file(wood->picture->path));

  const RenderSettings& render = scene->renderSettings();
  EXPECT_TRUE(render.fog);
  EXPECT_FLOAT_EQ(render.fogDensity, 0.05f);
  ASSERT_EQ(render.sky, scene->findMaterial("Sky"));
  EXPECT_FLOAT_EQ(render.sky->getFloat("_Rotation"), 15.0f);
  // A hex colour byte becomes a fraction of 255, so 0x99, which is 153, gives 0.6.
  EXPECT_FLOAT_EQ(render.sky->color.b, 0x99 / 255.0f);
}

TEST_F(SceneLoadingTest, ReferencesResolveForwardByIdAndByPathAcrossFiles) {
  Gadget& game = gadgetAt(*scene, "/GameController");
  EXPECT_EQ(game.other.get(), scene->findByPath("/RoomA/DoorAB"));
  EXPECT_EQ(game.partner.get(), &gadgetAt(*scene, "/RoomB/Lever"));
  EXPECT_EQ(game.look, scene->findMaterial("Wood"));

  // The binding reaches the Gadget on the Lever although that object is inactive in the hierarchy,
  // as the first test shows. The call is recorded once, with its argument.
  callBindings(game.onUse);
  EXPECT_EQ(gadgetAt(*scene, "/RoomB/Lever").calls, (std::vector<std::string>{"Say pulled"}));
}

TEST_F(SceneLoadingTest, TemplateCopiesReferToTheirOwnPartsAndTakeTheirOverrides) {
  Gadget& door = gadgetAt(*scene, "/RoomA/DoorAB");
  Gadget& spare = gadgetAt(*scene, "/SpareDoor");
  // Both doors come from one template, yet each partner is the Leaf below its own door. A
  // reference inside the template must therefore be redirected for each copy, or both doors would
  // share one Leaf.
  EXPECT_EQ(door.partner.get(), &gadgetAt(*scene, "/RoomA/DoorAB/Leaf"));
  EXPECT_EQ(spare.partner.get(), &gadgetAt(*scene, "/SpareDoor/Leaf"));
  // A reference that leads out of the template is not redirected: it goes to the one
  // GameController of the scene, which is also a root that comes after RoomA.
  EXPECT_EQ(door.other.get(), scene->findByPath("/GameController"));

  // The two copies hold different labels at the same time, so an override changes its own copy and
  // leaves the other copy alone.
  EXPECT_EQ(gadgetAt(*scene, "/RoomA/DoorAB/Leaf").label, "oak");
  EXPECT_EQ(gadgetAt(*scene, "/SpareDoor/Leaf").label, "pine");
  EXPECT_TRUE(sameVector(scene->findByPath("/RoomA/DoorAB/Leaf")->localPosition(), Vec3(0, 1, 0)));
  EXPECT_TRUE(sameVector(scene->findByPath("/RoomA/DoorAB")->localEulerAngles(), Vec3(0, 90, 0)));
  EXPECT_FALSE(scene->findByPath("/SpareDoor")->activeSelf());
  EXPECT_EQ(scene->findById("doorAB"), scene->findByPath("/RoomA/DoorAB"));
  EXPECT_EQ(scene->findById("leaf"), nullptr);  // an id of the template, not of the scene
  EXPECT_EQ(scene->findByPath("/RoomA/DoorAB")->source().line, 18);
}

TEST_F(SceneLoadingTest, ATemplateInstantiatedAtRunTimePointsIntoTheCopy) {
  // The template is fetched as const and instantiate gives back a separate object, so the copy can
  // be changed without touching the prototype.
  const Object* prototype = scene->findTemplate("Door");
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->name(), "Door");
  Object& copy = scene->instantiate(*prototype);
  Gadget* copied = copy.getComponent<Gadget>();
  ASSERT_NE(copied, nullptr);
  // The same split as for copies made while loading: partner moves to the new Leaf and other keeps
  // its target outside the copy.
  EXPECT_EQ(copied->partner.get(), copy.findChild("Leaf")->getComponent<Gadget>());
  EXPECT_EQ(copied->other.get(), scene->findByPath("/GameController"));
}

TEST_F(SceneLoadingTest, TapsCallTheBoundMethodsInOrder) {
  // The reference is taken before the move, which empties the scene pointer. The Scene object
  // itself stays where it is on the heap, so live remains valid while the engine owns it.
  Scene& live = *scene;
  t.engine().setScene(std::move(scene));
  BoxCollider* collider = live.findByPath("/RoomA/Key")->getComponent<BoxCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(sameVector(collider->size, Vec3(0.2f)));
  EXPECT_TRUE(collider->tap());
  // Comparing the whole call lists also proves that one tap runs each binding once, with nothing
  // else recorded.
  EXPECT_EQ(gadgetAt(live, "/GameController").calls, (std::vector<std::string>{"Add 3"}));
  EXPECT_EQ(gadgetAt(live, "/RoomA/Key").calls, (std::vector<std::string>{"Ping"}));
}

using SceneSourceTest = scenetest::SceneFileTest;

TEST_F(SceneSourceTest, TheEngineLoadsScenesByNameAndLogsWhyItCannot) {
  t.engine().setSceneSource(std::make_unique<SceneLibrary>(
      SceneLibraryOptions{scenetest::kScenesDir + "/valid", scenetest::kScenesDir + "/assets"}));
  // The new scene can be reached as soon as loadScene returns, while the check that a component
  // has started comes after one frame has run.
  ASSERT_TRUE(t.engine().loadScene("Main"));
  EXPECT_EQ(t.scene().name(), "Main");
  EXPECT_TRUE(t.scene().findByPath("/RoomA/Key")->activeInHierarchy());
  t.frames(1);
  EXPECT_TRUE(gadgetAt(t.scene(), "/GameController").started());

  EXPECT_FALSE(t.engine().loadScene("Missing"));
  EXPECT_TRUE(t.engine().log().contains(scenetest::kScenesDir + "/valid/Missing.yaml: cannot read the scene file"));
  // A failed load only returns false and logs the reason. The scene that was running stays in
  // place.
  EXPECT_EQ(t.scene().name(), "Main");
}

// The fuzz target reads its seeds as text whose includes resolve in the fixture scenes.
TEST_F(SceneSourceTest, TheFuzzSeedsAreValidScenes) {
  for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEPH_SOURCE_DIR) + "/tests/fuzz/corpus")) {
    if (entry.path().extension() != ".yaml") continue;
    std::ifstream in(entry.path());
    // Iterating over the stream buffer keeps spaces and line breaks, which formatted reading would
    // skip and which YAML needs for its structure.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(loadText(text), nullptr) << entry.path() << "\n" << problemText();
  }
}

using SceneFieldNotationTest = scenetest::SceneFileTest;

TEST_F(SceneFieldNotationTest, EveryFieldKindReadsItsNotation) {
  std::unique_ptr<Scene> every = loadFile("valid/every_field.yaml");
  ASSERT_NE(every, nullptr) << problemText();
  t.engine().setScene(std::move(every));
  const Gadget& g = gadgetAt(t.scene(), "/A");
  // The expected texts show when list elements need quotes: an empty text, one with a comma and
  // the word null would otherwise read as something else, while On stays bare.
  const struct {
    const char* field;
    const char* text;
  } cases[] = {
      {"flag", "true"},
      {"count", "-7"},
      {"speed", "2"},
      {"label", "Hello world"},
      {"offset", "[1, 2]"},
      {"target", "[1.5, -2, 3]"},
      {"tint", "[1, 0, 0, 0.5019608]"},
      {"mode", "going"},
      {"other", "{template: Crate}"},
      {"partner", "/B"},
      {"look", "Stone"},
      {"icon", "items/key.svg"},
      {"cue", "door"},
      {"onUse",
       R"([{target: /B, type: Gadget, method: Scale, arg: 1.5}, {target: /A, type: Gadget, method: Say, arg: "a, b"}])"},
      {"counts", "[1, 2, 3]"},
      {"weights", "[0.5, 1, 0.1]"},
      {"words", R"([On, "", "a, b", "null"])"},
      {"route", "[[0, 0, 0], [1, 2, 3]]"},
      {"others", "[/A, /B, null]"},
      {"looks", "[Stone]"},
      {"icons", "[items/key.svg, items/gem.svg]"},
      {"cues", "[se01, door]"},
  };
  for (const auto& c : cases) {
    const FieldInfo* field = g.classInfo().field(c.field);
    ASSERT_NE(field, nullptr) << c.field;
    EXPECT_EQ(fieldToText(g, *field), c.text) << c.field;
  }
  EXPECT_EQ(gadgetAt(t.scene(), "/B").tint, Color(0, 1, 0, 1));
  ASSERT_NE(g.cue, nullptr);
  // A sound is named without its extension, and the loader finds door as an .ogg file and se01 as
  // a .wav file.
  EXPECT_EQ(std::filesystem::path(g.cue->path).filename(), "door.ogg");
  EXPECT_EQ(std::filesystem::path(g.cues[0]->path).filename(), "se01.wav");
  EXPECT_EQ(g.icons[0], g.icon);  // one picture per name
}

// Bytes that YAML does not allow in its text (not UTF-8, control characters)
// are taken as they are, also past a zero byte, and print back the same.
TEST_F(SceneFieldNotationTest, TextThatIsNotYamlTextReachesTheFieldsByteForByte) {
  // The first text gives its length because a plain literal would end at the zero byte. The hyphen
  // in "a\x01-b" ends the hex escape, which would otherwise take the b as another digit.
  const std::string texts[] = {
      std::string("a\0b", 3),  "a\x01-b", "a\x7f", "a\xff\xfe-b", "Ke\xc3(y", "a\xc2\x80-b", "\xef\xbf\xbe",
      "\xf4\x8f\xbe\x80 \xff",  // the top of plane 16 beside a stray byte
  };
  for (const std::string& text : texts) {
    // The bytes are tried both as plain and as quoted text. The letter a before the plain one
    // makes sure that it begins with an ordinary character.
    const std::string yaml = "objects:\n  - name: A\n    components:\n      - type: Gadget\n        label: a" + text +
                             "\n        words: [\"" + text + "\"]\n";
    std::unique_ptr<Scene> loaded = loadText(yaml);
    ASSERT_NE(loaded, nullptr) << text << "\n" << problemText();
    Gadget& g = gadgetAt(*loaded, "/A");
    EXPECT_EQ(g.label, "a" + text);
    ASSERT_EQ(g.words.size(), 1u) << text;
    EXPECT_EQ(g.words[0], text);
    const FieldInfo& words = *g.classInfo().field("words");
    const std::string printed = fieldToText(g, words);
    std::string error;
    // Without clearing the list, the old words could make the last check pass even if nothing was
    // read.
    g.words.clear();
    EXPECT_TRUE(setFieldFromText(*loaded, g, words, printed, error)) << printed << ": " << error;
    EXPECT_EQ(g.words, std::vector<std::string>{text}) << printed;
  }
  loadText(std::string("objects: []\n") + '\0' + "objekts: []\n");
  EXPECT_THAT(problemText(), ::testing::HasSubstr("test.yaml:2: unknown key"));
}

}  // namespace
