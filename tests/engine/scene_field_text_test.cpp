/*
 * Checks the text form of component fields in both directions: fieldToText prints a field and
 * setFieldFromText parses text back into it. The tests work on the Gadgets at /A and /B of a scene
 * that SetUp hands to the engine, because references in the text are looked up in that live scene.
 * Several tests print, set and print again, so a loss in either direction shows. Pictures and
 * sounds also need an assets folder, which the set helper leaves empty unless a test passes one.
 */
#include <gmock/gmock.h>

#include "engine/scene/field_codec.h"
#include "scene_test_support.h"

using namespace engine;
using scenefixture::Gadget;
using scenetest::gadgetAt;
using ::testing::HasSubstr;

namespace {

class SceneFieldTextTest : public scenetest::SceneFileTest {
 protected:
  // A failed ASSERT in SetUp makes googletest skip the test body, so no test goes on to use a
  // scene that did not load.
  void SetUp() override {
    std::unique_ptr<Scene> loaded = loadFile("valid/every_field.yaml");
    ASSERT_NE(loaded, nullptr) << problemText();
    t.engine().setScene(std::move(loaded));
  }
  // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The test goes
  // on after it, so the reference must still point somewhere: the static none outlives the call.
  const FieldInfo& field(const char* name) {
    static const FieldInfo none{"none", FieldType::Int, typeid(void), {}, {}, {}, {}};
    const FieldInfo* f = registry().find(typeid(Gadget))->field(name);
    if (!f) ADD_FAILURE() << "no field " << name;
    return f ? *f : none;
  }
  bool set(Gadget& g, const char* name, std::string_view text, std::string_view assets = {}) {
    error.clear();
    return setFieldFromText(t.scene(), g, field(name), text, error, assets);
  }
  std::string text(const Gadget& g, const char* name) { return fieldToText(g, field(name)); }

  const std::string assetsDir = scenetest::kScenesDir + "/assets";
  std::string error;
};

TEST_F(SceneFieldTextTest, EveryPrintedValueReadsBackTheSame) {
  const Gadget& full = gadgetAt(t.scene(), "/A");
  Gadget& blank = gadgetAt(t.scene(), "/B");
  for (const FieldInfo& f : full.classInfo().fields) {
    const std::string printed = fieldToText(full, f);
    EXPECT_TRUE(setFieldFromText(t.scene(), blank, f, printed, error, assetsDir)) << f.name << ": " << error;
    EXPECT_EQ(fieldToText(blank, f), printed) << f.name;
  }
  // Equal text would also result if both icons printed as null, so the picture and its path are
  // checked as well.
  ASSERT_NE(blank.icon, nullptr);
  EXPECT_EQ(blank.icon->path, full.icon->path);
}

// A reference prints as a path that leads back to that very object, also the
// second of two equal names and a name with brackets that hold no index.
TEST_F(SceneFieldTextTest, ReferencesReadBackAsTheSameObject) {
  Gadget& g = gadgetAt(t.scene(), "/B");
  Object& twins = t.scene().createObject("Twins");
  t.scene().createObject("Twin", &twins);
  Object& second = t.scene().createObject("Twin", &twins);
  Object& bracketed = t.scene().createObject("Lamp[x]");
  // The first Twin prints without an index and the second with [1], so indexes count from zero
  // among equal names.
  const struct {
    Object* target;
    const char* printed;
  } cases[] = {{twins.child(0), "/Twins/Twin"}, {&second, "\"/Twins/Twin[1]\""}, {&bracketed, "\"/Lamp[x]\""}};
  for (const auto& c : cases) {
    g.other = c.target;
    EXPECT_EQ(text(g, "other"), c.printed);
    // Clearing the field first means the last check cannot pass just because the old target stayed
    // in place.
    g.other = nullptr;
    EXPECT_TRUE(set(g, "other", c.printed)) << c.printed << ": " << error;
    EXPECT_EQ(g.other.get(), c.target) << c.printed;
  }
}

TEST_F(SceneFieldTextTest, TextSetsTheValueItNames) {
  Gadget& g = gadgetAt(t.scene(), "/B");
  // A label is taken raw, spaces and # included, unless it is quoted as a whole. Plain b is an id
  // and prints back as the path /B.
  const struct {
    const char* field;
    const char* text;
    const char* printed;
  } cases[] = {
      {"speed", "3", "3"},
      {"speed", "+0.25", "0.25"},
      {"label", "  spaced: text # kept", "  spaced: text # kept"},
      {"label", "\"quoted \\\"here\\\"\"", "quoted \"here\""},
      {"label", "", ""},
      {"label", "\"'quoted' by itself\"", "\"'quoted' by itself\""},
      {"mode", "stop", "stop"},
      {"other", "b", "/B"},
      {"other", "/M", "/M"},
      {"other", "null", "null"},
      {"partner", "/A", "/A"},
      {"tint", "\"#00FF00\"", "[0, 1, 0, 1]"},
      {"others", "[/A, b, ~]", "[/A, /B, null]"},
      {"words", "[On, ON, \"\"]", "[On, ON, \"\"]"},
      {"counts", "[]", "[]"},
      {"onUse", "[{target: /B, type: Gadget, method: Ping}]", "[{target: /B, type: Gadget, method: Ping}]"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(set(g, c.field, c.text)) << c.field << " " << c.text << ": " << error;
    EXPECT_EQ(text(g, c.field), c.printed) << c.field << " " << c.text;
  }
}

TEST_F(SceneFieldTextTest, TextThatDoesNotFitLeavesTheFieldAlone) {
  Gadget& g = gadgetAt(t.scene(), "/A");
  // 12345678901 is a whole number but too large for a 32-bit int. The icon row fails because set
  // gets no assets folder here.
  const struct {
    const char* field;
    const char* text;
    const char* error;
  } cases[] = {
      {"count", "1.5", "expected an integer, got \"1.5\""},
      {"count", "12345678901", "expected an integer"},
      {"speed", "fast", "expected a number"},
      {"target", "[1, 2", "not a value: "},
      {"target", "[1, 2]", "expected a list of 3 numbers"},
      {"mode", "flying", "expected one of idle, going, stop"},
      {"other", "/Nowhere", "no object at \"/Nowhere\""},
      {"partner", "/M", "object /M has no Gadget"},
      {"look", "Gold", "material \"Gold\""},
      {"icon", "items/gem.svg", "no assets folder is set"},
      {"others", "[a, ghost]", "no object with id \"ghost\""},
      {"onUse", "[{target: /B, type: Gadget, method: Add}]", "Add takes an integer argument"},
      {"label", "\"unclosed", "not a value: "},
  };
  for (const auto& c : cases) {
    // The list [a, ghost] starts with a good element, so comparing with the text from before also
    // proves that no part of a list is stored.
    const std::string before = text(g, c.field);
    EXPECT_FALSE(set(g, c.field, c.text)) << c.field << " " << c.text;
    EXPECT_THAT(error, HasSubstr(c.error)) << c.field << " " << c.text;
    EXPECT_EQ(text(g, c.field), before) << c.field << " " << c.text;
  }
}

TEST_F(SceneFieldTextTest, PicturesAndSoundsAreFoundInTheAssetsFolder) {
  Gadget& g = gadgetAt(t.scene(), "/B");
  EXPECT_TRUE(set(g, "icon", "items/gem.svg", assetsDir)) << error;
  ASSERT_NE(g.icon, nullptr);
  EXPECT_EQ(g.icon->path, assetsDir + "/items/gem.svg");
  EXPECT_TRUE(set(g, "cues", "[door]", assetsDir)) << error;
  EXPECT_EQ(g.cues.at(0)->path, assetsDir + "/sounds/door.ogg");
  // This path leads to the scene file that SetUp loads, so it is refused for its form and not
  // because the file is missing.
  EXPECT_FALSE(set(g, "icon", "../valid/every_field.yaml", assetsDir));
  EXPECT_THAT(error, HasSubstr("a path with \"..\""));
}

TEST_F(SceneFieldTextTest, FloatsPrintInTheirShortestExactForm) {
  Gadget& g = gadgetAt(t.scene(), "/B");
  for (const float value : {0.1f, 1.0f / 3.0f, 1e-7f, 3.4e38f, -2.5f}) {
    g.speed = value;
    const std::string printed = text(g, "speed");
    g.speed = 0.0f;
    EXPECT_TRUE(set(g, "speed", printed)) << printed;
    EXPECT_EQ(g.speed, value) << printed;
    // Printed with the digits of a double, 0.1f would be 0.10000000149011612, which is 19
    // characters and over this bound.
    EXPECT_LE(printed.size(), 13u) << printed;
  }
}

}  // namespace
