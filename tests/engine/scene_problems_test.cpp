/*
 * Feeds faulty, oversized and oddly linked scenes to the loader and checks that each is refused
 * with a problem that names its file and, where there is one, its line. Most tests build YAML as a
 * string and give it to loadText, which returns no scene on failure and leaves the reports in
 * problems, read through problemText. Others load fixture files or use a SceneLibrary over a
 * temporary folder, where links and a small size limit can be set up. The helper functions
 * generate texts that are short to write but deep, long or large once expanded, to reach the
 * limits on nesting, size and number of problems.
 */
#include <gmock/gmock.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "scene_test_support.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

using SceneProblemsTest = scenetest::SceneFileTest;

// A row of the table below. The name in what appears only when a check fails. The problem is
// matched as a part of the report, so a row can stop where the message goes on with a folder that
// differs between machines.
struct BrokenCase {
  const char* what;
  const char* yaml;
  const char* problem;  // one of the reported lines
};

// Two objects to point at: /A (id a, a Gadget) and /M (id m, only a Marker).
#define TARGETS \
  "  - {name: A, id: a, components: [{type: Gadget}]}\n  - {name: M, id: m, components: [{type: Marker}]}\n"

const BrokenCase kBroken[] = {
    {"syntax", "objects:\n  - name: A\n    children: [\n", "test.yaml:4: YAML syntax: "},
    {"top level not a map", "- name: A\n", "test.yaml:1: a scene file is a map of include, materials"},
    {"unknown top key", "objekts: []\n", "test.yaml:1: unknown key \"objekts\" at the top of a scene file"},
    {"two documents", "objects: []\n---\nobjects: []\n",
     "test.yaml:2: a scene file holds one YAML document; another begins here"},
    {"text after the document", "{objects: []}\n}\n",
     "test.yaml:2: YAML syntax: stray text after the end of the document"},
    {"alias of no anchor", "objects: *rooms\n", "test.yaml:1: YAML syntax: the referenced anchor is not defined"},
    {"alias inside its own node", "objects:\n  - &a {name: A, children: [*a]}\n",
     "test.yaml:2: YAML alias *a stands inside the node it names"},
    {"empty value", "objects:\n  - name: A\n    components:\n      - type: Gadget\n        count:\n        speed: 1\n",
     "test.yaml:5: Gadget.count: expected an integer, got nothing"},
    {"objects not a list", "objects: {name: A}\n", "test.yaml:1: objects is a list of objects"},
    {"object not a map", "objects:\n  - A\n", "test.yaml:2: an object is a map with at least a name, got \"A\""},
    {"no name", "objects:\n  - tag: Item\n", "test.yaml:2: an object needs a name"},
    {"name with a slash", "objects:\n  - {name: A}\n  - name: Room/Key\n",
     "test.yaml:3: object name \"Room/Key\" must not contain \"/\", which separates the steps of a path"},
    {"name ending in an index", "objects:\n  - name: Key[1]\n",
     "test.yaml:2: object name \"Key[1]\" must not end in [n], which a path reads as the n-th of equal names"},
    {"name with a zero byte", "objects:\n  - name: \"Ke\\0y\"\n",
     "test.yaml:2: an object name must not contain a zero byte"},
    {"name not UTF-8", "objects:\n  - name: Ke\xC3\x28y\n", "test.yaml:2: an object name must be valid UTF-8"},
    {"template copy renamed badly", "templates:\n  T: {}\nobjects:\n  - {template: T, name: a/b}\n",
     "test.yaml:4: object name \"a/b\" must not contain \"/\""},
    {"empty name", "objects:\n  - name: \"\"\n", "test.yaml:2: an object name must not be empty"},
    {"key twice", "objects:\n  - name: A\n    name: B\n", "test.yaml:3: key \"name\" is given twice"},
    {"unknown object key", "objects:\n  - name: A\n    colour: red\n",
     "test.yaml:3: unknown key \"colour\" on an object"},
    {"unknown class", "objects:\n  - name: A\n    components: [{type: Nope}]\n",
     "test.yaml:3: unknown component class \"Nope\""},
    {"component without type", "objects:\n  - name: A\n    components: [{count: 1}]\n",
     "test.yaml:3: a component needs type: ClassName"},
    {"unknown field", "objects:\n  - name: A\n    components:\n      - {type: Gadget, speeed: 1}\n",
     "test.yaml:4: unknown field \"speeed\" on Gadget"},
    {"bad placement", "objects:\n  - name: A\n    position: [1, 2]\n",
     "test.yaml:3: expected a list of 3 numbers, got a list"},
    {"bad active", "objects:\n  - name: A\n    active: yes\n", "test.yaml:3: expected true or false, got \"yes\""},
    {"text for an integer", "objects:\n  - name: A\n    components:\n      - type: Gadget\n        count: many\n",
     "test.yaml:5: Gadget.count: expected an integer, got \"many\""},
    {"huge integer", "objects:\n  - name: A\n    components: [{type: Gadget, count: 99999999999}]\n",
     "test.yaml:3: Gadget.count: expected an integer, got \"99999999999\""},
    {"huge number", "objects:\n  - name: A\n    components: [{type: Gadget, speed: 1e999}]\n",
     "test.yaml:3: Gadget.speed: expected a number, got \"1e999\""},
    {"list for a number", "objects:\n  - name: A\n    components: [{type: Gadget, speed: [1]}]\n",
     "test.yaml:3: Gadget.speed: expected a number, got a list"},
    {"bad list element",
     "objects:\n  - name: A\n    components:\n      - type: Gadget\n        counts:\n          - 1\n          - x\n",
     "test.yaml:7: Gadget.counts: expected an integer, got \"x\""},
    {"bad hex colour", "objects:\n  - name: A\n    components: [{type: Gadget, tint: \"#GG0000\"}]\n",
     "test.yaml:3: Gadget.tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#GG0000\""},
    {"unknown choice", "objects:\n  - name: A\n    components: [{type: Gadget, mode: flying}]\n",
     "test.yaml:3: Gadget.mode: expected one of idle, going, stop; got \"flying\""},
    {"path names nothing", "objects:\n  - name: A\n    components: [{type: Gadget, other: /Nowhere}]\n",
     "test.yaml:3: Gadget.other: no object at \"/Nowhere\""},
    {"id names nothing", "objects:\n  - name: A\n    components: [{type: Gadget, others: [ghost]}]\n",
     "test.yaml:3: Gadget.others: no object with id \"ghost\""},
    {"component of another class", "objects:\n" TARGETS "  - name: C\n    components: [{type: Gadget, partner: m}]\n",
     "test.yaml:5: Gadget.partner: object /M has no Gadget"},
    {"unknown template reference", "objects:\n  - name: A\n    components: [{type: Gadget, other: {template: T}}]\n",
     "test.yaml:3: Gadget.other: no template \"T\""},
    {"unknown material", "objects:\n  - name: A\n    components: [{type: Gadget, look: Gold}]\n",
     "test.yaml:3: Gadget.look: material \"Gold\": no material of that name in the scene"},
    {"missing picture", "objects:\n  - name: A\n    components: [{type: Gadget, icon: items/none.svg}]\n",
     "test.yaml:3: Gadget.icon: picture \"items/none.svg\": no such file in "},
    {"picture outside the assets",
     "objects:\n  - name: A\n    components: [{type: Gadget, icon: ../valid/Main.yaml}]\n",
     "test.yaml:3: Gadget.icon: picture \"../valid/Main.yaml\": a path with \"..\""},
    {"absolute picture", "objects:\n  - name: A\n    components: [{type: Gadget, icons: [/etc/passwd]}]\n",
     "test.yaml:3: Gadget.icons: picture \"/etc/passwd\": an absolute path"},
    {"missing sound", "objects:\n  - name: A\n    components: [{type: Gadget, cue: se99}]\n",
     "test.yaml:3: Gadget.cue: sound \"se99\": no .wav or .ogg file of that name in "},
    {"material picture", "materials:\n  Gold: {picture: gold.svg}\n",
     "test.yaml:2: picture \"gold.svg\": no such file"},
    {"material twice", "materials:\n  Gold: {}\n  Gold: {}\n", "test.yaml:3: key \"Gold\" is given twice"},
    {"unknown material key", "materials:\n  Gold: {shine: 1}\n", "test.yaml:2: unknown key \"shine\" in a material"},
    {"sky names nothing", "render:\n  sky: Night\n", "test.yaml:2: material \"Night\": no material of that name"},
    {"duplicate id", "objects:\n  - {name: A, id: x}\n  - {name: B, id: x}\n",
     "test.yaml:3: id \"x\" is already used at test.yaml:2"},
    {"id like a path", "objects:\n  - {name: A, id: /A}\n",
     "test.yaml:2: an id is a name that does not begin with \"/\""},
    {"absolute include", "include: [/etc/passwd]\n", "test.yaml:1: include \"/etc/passwd\": an absolute path"},
    {"include upwards", "include: [../fixtures/scenes/valid/Main.yaml]\n",
     "test.yaml:1: include \"../fixtures/scenes/valid/Main.yaml\": a path with \"..\""},
    {"missing include", "include: [nowhere.yaml]\n", "test.yaml:1: include \"nowhere.yaml\": cannot read "},
    {"include twice", "include:\n  - valid/rooms/RoomB.yaml\n  - valid/rooms/RoomB.yaml\n",
     "test.yaml:3: include \"valid/rooms/RoomB.yaml\" is already included at test.yaml:2"},
    {"include not a list", "include: {a: b}\n", "test.yaml:1: include is a list of scene files"},
    {"unknown method",
     "objects:\n" TARGETS
     "  - name: C\n    components: [{type: Gadget, onUse: [{target: a, type: Gadget, method: Fly}]}]\n",
     "test.yaml:5: Gadget.onUse: no method \"Fly\" on Gadget"},
    {"argument of the wrong kind",
     "objects:\n" TARGETS
     "  - name: C\n    components: [{type: Gadget, onUse: [{target: a, type: Gadget, method: Add, arg: three}]}]\n",
     "test.yaml:5: Gadget.onUse: expected an integer, got \"three\""},
    {"argument missing",
     "objects:\n" TARGETS
     "  - name: C\n    components: [{type: Gadget, onUse: [{target: a, type: Gadget, method: Add}]}]\n",
     "test.yaml:5: Gadget.onUse: Add takes an integer argument"},
    {"argument too many",
     "objects:\n" TARGETS
     "  - name: C\n    components: [{type: Gadget, onUse: [{target: a, type: Gadget, method: Ping, arg: 1}]}]\n",
     "test.yaml:5: Gadget.onUse: Ping takes no argument"},
    {"binding target lacks the class",
     "objects:\n" TARGETS
     "  - name: C\n    components: [{type: Gadget, onUse: [{target: m, type: Gadget, method: Ping}]}]\n",
     "test.yaml:5: Gadget.onUse: object /M has no Gadget"},
    {"binding without target",
     "objects:\n  - name: C\n    components: [{type: Gadget, onUse: [{type: Gadget, method: Ping}]}]\n",
     "test.yaml:3: Gadget.onUse: a binding needs target, type and method"},
    {"unknown template", "objects:\n  - template: Nope\n", "test.yaml:2: no template \"Nope\""},
    {"template in itself", "templates:\n  T:\n    children: [{template: T}]\nobjects:\n  - template: T\n",
     "test.yaml:3: template \"T\" contains a copy of itself"},
    {"template twice in two files", "include: [valid/rooms/RoomA.yaml]\ntemplates:\n  Door: {}\n",
     "test.yaml:3: template \"Door\" is already defined at "},
    {"overrides without template", "objects:\n  - name: A\n    overrides: []\n",
     "test.yaml:3: overrides belong to a template copy"},
    {"override path names nothing",
     "templates:\n  T: {}\nobjects:\n  - template: T\n    overrides: [{path: Lid, type: Gadget}]\n",
     "test.yaml:5: no object \"Lid\" in the copy of T"},
    {"override class missing",
     "templates:\n  T: {}\nobjects:\n  - template: T\n    overrides: [{type: Gadget, count: 1}]\n",
     "test.yaml:5: T in the copy has no Gadget"},
    {"override field unknown",
     "templates:\n  T: {components: [{type: Gadget}]}\nobjects:\n  - template: T\n    overrides:\n      - {type: "
     "Gadget, cont: 1}\n",
     "test.yaml:6: unknown field \"cont\" on Gadget"},
    {"override bad value",
     "templates:\n  T: {components: [{type: Gadget}]}\nobjects:\n  - template: T\n    overrides:\n      - {type: "
     "Gadget, count: x}\n",
     "test.yaml:6: Gadget.count: expected an integer, got \"x\""},
};

TEST_F(SceneProblemsTest, EachBrokenInputIsReportedWithFileAndLine) {
  for (const BrokenCase& c : kBroken) {
    // No row may yield a partly built scene: a single problem anywhere makes the whole load return
    // null.
    std::unique_ptr<Scene> scene = loadText(c.yaml);
    EXPECT_EQ(scene, nullptr) << c.what;
    EXPECT_THAT(problemText(), HasSubstr(c.problem)) << c.what;
  }
}

TEST_F(SceneProblemsTest, AllProblemsOfOneRunAreReportedInFileOrder) {
  std::unique_ptr<Scene> scene = loadText(
      "objects:\n"
      "  - name: A\n"
      "    components: [{type: Nope}]\n"
      "  - name: B\n"
      "    components: [{type: Gadget, other: ghost, count: x}]\n"
      "  - {name: C, wings: 2}\n");
  EXPECT_EQ(scene, nullptr);
  EXPECT_EQ(problemText(),
            "test.yaml:3: unknown component class \"Nope\"\n"
            "test.yaml:5: Gadget.other: no object with id \"ghost\"\n"
            "test.yaml:5: Gadget.count: expected an integer, got \"x\"\n"
            "test.yaml:6: unknown key \"wings\" on an object\n");
}

TEST_F(SceneProblemsTest, ProblemsInIncludedFilesNameThoseFiles) {
  std::unique_ptr<Scene> scene = loadFile("broken/with_bad_room.yaml");
  EXPECT_EQ(scene, nullptr);
  const std::string dir = scenetest::kScenesDir + "/broken/";
  // A room that cannot be parsed does not end the run: the file that includes it is still read,
  // and its own unknown class is reported beside the syntax problem.
  EXPECT_THAT(problemText(), HasSubstr(dir + "syntax_room.yaml:4: YAML syntax: "));
  EXPECT_THAT(problemText(), HasSubstr(dir + "with_bad_room.yaml:4: unknown component class \"NoSuchClass\""));

  loadFile("broken/cycle_a.yaml");
  // The cycle is reported at the include that closes it, in cycle_b.yaml, and not in the file
  // where loading began.
  EXPECT_THAT(problemText(), HasSubstr(dir + "cycle_b.yaml:2: include \"cycle_a.yaml\" includes itself in a cycle"));
}

TEST_F(SceneProblemsTest, UniqueNamesRuleReportsEveryDuplicateWithinItsTag) {
  library.addRule(uniqueNamesRule({"Item", "Box"}));
  std::unique_ptr<Scene> scene = loadText(
      "objects:\n"
      "  - {name: Key, tag: Item}\n"
      "  - {name: Key, tag: Box}\n"
      "  - name: Room\n"
      "    children:\n"
      "      - {name: Key, tag: Item}\n"
      "      - {name: Key, tag: Item}\n"
      "      - {name: a/b, tag: Box}\n");
  EXPECT_EQ(scene, nullptr);
  EXPECT_EQ(problemText(),
            "test.yaml:6: another Item object is named \"Key\" at test.yaml:2\n"
            "test.yaml:7: another Item object is named \"Key\" at test.yaml:2\n"
            "test.yaml:8: object name \"a/b\" must not contain \"/\", which separates the steps of a path\n");
}

TEST_F(SceneProblemsTest, RulesRunAlongsideOtherProblems) {
  library.addRule(uniqueNamesRule({"Item"}));
  loadText("objects:\n  - {name: Key, tag: Item}\n  - {name: Key, tag: Item, colour: red}\n");
  // One problem is the duplicate name and the other the unknown key, both on the same object. A
  // rule that ran only on faultless scenes would leave just one.
  EXPECT_EQ(problems.size(), 2u) << problemText();
}

TEST_F(SceneProblemsTest, SceneNamesCannotLeaveTheScenesFolder) {
  // A scene is asked for by a bare name. Steps upwards, steps downwards, an empty name, a leading
  // dot and an absolute path are each refused with exactly one problem.
  for (const char* name : {"../valid/Main", "valid/Main", "", ".hidden", "/etc/passwd"}) {
    // This test passes the list to load itself, so it empties it for each name; otherwise the
    // count below could include reports of earlier names.
    problems.clear();
    EXPECT_EQ(library.load(name, t.engine(), problems), nullptr) << name;
    EXPECT_EQ(problems.size(), 1u) << name;
  }
}

TEST_F(SceneProblemsTest, CheckingFilesCollectsTheProblemsOfEach) {
  const std::vector<SceneProblem> found =
      checkSceneFiles({scenetest::kScenesDir + "/valid/Main.yaml", scenetest::kScenesDir + "/broken/cycle_a.yaml",
                       scenetest::kScenesDir + "/broken/with_bad_room.yaml"},
                      library, t.engine());
  // Main.yaml adds nothing, cycle_a.yaml one problem and with_bad_room.yaml two, one of them from
  // the room it includes. A failing file therefore does not stop the check of the next one.
  EXPECT_EQ(found.size(), 3u);
  for (const SceneProblem& p : found) EXPECT_THAT(p.file, HasSubstr("/broken/")) << formatProblem(p);
}

// Builds objects that each hold the next as their only child, two lines per level. Level i starts
// its name at column 2i + 2, which is where the children key of the level above stands; YAML
// allows a list to begin at the column of its key. The innermost children key has no value.
std::string nested(int levels) {
  std::string yaml = "objects:\n";
  for (int i = 0; i < levels; ++i)
    yaml += std::string(2 * i + 2, ' ') + "- name: N\n" + std::string(2 * i + 4, ' ') + "children:\n";
  return yaml;
}

// Joins copies of a piece without a separator, so a piece that is meant to be a line must bring
// its own line break.
std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// Each object holds two copies of the one before: 2^levels objects from a few lines.
std::string doubling(int levels) {
  std::string yaml = "objects:\n  - &t0 {name: x}\n";
  // Object i counts as one plus twice the object before it, so the sizes run 1, 3, 7 and so on.
  // With 24 levels the last object alone expands to 16,777,215 objects from 25 lines of text.
  for (int i = 1; i < levels; ++i)
    yaml += "  - &t" + std::to_string(i) + " {name: x, children: [*t" + std::to_string(i - 1) + ", *t" +
            std::to_string(i - 1) + "]}\n";
  return yaml;
}

// A scene folder of its own, removed with the object.
class ScratchScenes {
 public:
  ScratchScenes() {
    // The X characters are replaced in place by mkdtemp, which creates the folder under a name not
    // yet in use. It needs a writable buffer, hence a string and its data().
    std::string pattern = (std::filesystem::temp_directory_path() / "zeph-scenes-XXXXXX").string();
    if (::mkdtemp(pattern.data())) root_ = pattern;
    std::filesystem::create_directories(scenes());
  }
  ~ScratchScenes() {
    // The overload that takes an error code does not throw when the removal fails; an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // A second object for the same folder would remove it while the first still uses it, so copying
  // is ruled out.
  ScratchScenes(const ScratchScenes&) = delete;
  ScratchScenes& operator=(const ScratchScenes&) = delete;
  std::filesystem::path scenes() const { return root_ / "scenes"; }
  // The parent of the scenes folder: a file here lies beyond what the library may read, yet it is
  // removed together with the rest.
  std::filesystem::path outside() const { return root_; }

 private:
  std::filesystem::path root_;
};

TEST_F(SceneProblemsTest, ASceneFileLinkedFromOutsideTheFolderIsRefused) {
  const ScratchScenes folder;
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before anything loads it.
  std::ofstream(folder.outside() / "Elsewhere.yaml") << "objects:\n  - {name: A}\n";
  std::ofstream(folder.scenes() / "Real.yaml") << "objects:\n  - {name: A}\n";
  std::filesystem::create_symlink(folder.outside() / "Elsewhere.yaml", folder.scenes() / "Outside.yaml");
  std::filesystem::create_symlink(folder.scenes() / "Real.yaml", folder.scenes() / "Inside.yaml");
  SceneLibrary scenes({folder.scenes().string(), scenetest::kScenesDir + "/assets"});
  // A link as such is allowed as long as its target stays in the folder. This load must add no
  // problem either, because the count below covers both loads.
  EXPECT_NE(scenes.load("Inside", t.engine(), problems), nullptr);
  EXPECT_EQ(scenes.load("Outside", t.engine(), problems), nullptr);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0].message, HasSubstr("the scene file is a link that leads out of"));
}

// Far over the limit, a scene is refused before its nodes are built: a file
// too large for any scene unread, and a smaller one as soon as its YAML passes.
TEST_F(SceneProblemsTest, AFileFarOverTheSizeLimitIsRefusedBeforeItIsBuilt) {
  const ScratchScenes folder;
  // Both bounds in the expected messages follow from this number: 64 times it gives 6400 bytes for
  // one file, and twice it gives 200 units.
  const long limit = 100;
  SceneLibrary small({folder.scenes().string(), scenetest::kScenesDir + "/assets", limit});
  // About 31,000 bytes that describe an empty scene: only the size of the file can be the reason
  // to refuse it, and the message names no line because nothing was parsed.
  std::ofstream(folder.scenes() / "Huge.yaml") << "objects: []\n" << repeated("# a comment that holds nothing\n", 1000);
  std::ofstream(folder.scenes() / "Wide.yaml") << "objects:\n" << repeated("  - {name: A}\n", 100);
  const struct {
    const char* scene;
    const char* problem;
  } cases[] = {{"Huge", "Huge.yaml: the scene file is too large: more than 6400 bytes"},
               {"Wide", "Wide.yaml:67: the scene is too large: its files hold more than 200 units"}};
  for (const auto& c : cases) {
    problems.clear();
    EXPECT_EQ(small.load(c.scene, t.engine(), problems), nullptr) << c.scene;
    EXPECT_THAT(problemText(), HasSubstr(c.problem));
  }
}

// Inputs that must be refused without harm: a problem, no scene, no crash.
TEST_F(SceneProblemsTest, HostileInputsAreRefusedWithoutHarm) {
  // The inputs cover deep nesting, a node that contains itself, numbers that no field can hold,
  // raw bytes, a tag, a list used as a key and stray text. The value 1e39 is beyond the largest
  // float, about 3.4e38. The text with a zero byte gives its length, or it would be empty.
  const std::string cases[] = {
      nested(300),
      "objects: " + repeated("[", 5000) + repeated("]", 5000),
      "objects:\n  - &a {name: A, children: [*a]}\n",
      "objects:\n  - name: A\n    components: [{type: Gadget, count: " + std::string(400, '9') + "}]\n",
      "objects:\n  - {name: A, position: [1e39, nan, .inf]}\n",
      std::string("\0\xff\xfe{[", 5),
      "objects: !!binary AAAA\n",
      "? [a, b]\n: c\n",
      ",1onUs]\n",
  };
  for (const std::string& yaml : cases) {
    std::unique_ptr<Scene> scene = loadText(yaml);
    // Only the first 60 characters go into a failure message, since some of these inputs are
    // thousands of characters long.
    EXPECT_EQ(scene, nullptr) << yaml.substr(0, 60);
    EXPECT_FALSE(problems.empty()) << yaml.substr(0, 60);
  }
}

// Each template holds a copy of the next one.
std::string templateChain(int length) {
  std::string yaml = "templates:\n";
  // T0 to the one before last each hold a copy of the next, and the last template is empty, so the
  // chain ends. Placing T0 gives length + 1 objects, one inside the other.
  for (int i = 0; i < length; ++i)
    yaml += "  T" + std::to_string(i) + ": {children: [{template: T" + std::to_string(i + 1) + "}]}\n";
  return yaml + "  T" + std::to_string(length) + ": {}\nobjects:\n  - template: T0\n";
}

TEST_F(SceneProblemsTest, NestingSizeAndProblemCountAreLimited) {
  // Each object level nests a list and a map, so 300 levels already exceed what the YAML reader
  // accepts, before the objects are counted.
  loadText(nested(300));
  EXPECT_THAT(problemText(), HasSubstr("YAML nests too deeply here"));
  // Here the text itself hardly nests, and the depth appears only when the templates are copied:
  // 301 levels against the limit of 256. The depth of the YAML alone would not catch this.
  loadText(templateChain(300));
  EXPECT_THAT(problemText(), HasSubstr("objects nest deeper than 256 levels"));
  // Depths of 101 and 200 objects must still load, so the limits cannot be lowered to the point
  // where they refuse these.
  EXPECT_NE(loadText(templateChain(100)), nullptr) << problemText();
  EXPECT_NE(loadText(nested(200)), nullptr) << problemText();
  loadText(doubling(24));
  EXPECT_THAT(problemText(), HasSubstr("the scene is too large"));
  // One long list, named by alias from every object.
  loadText("objects:\n  - {name: W, components: [{type: Gadget, words: &w [" + repeated("word, ", 400) + "]}]}\n" +
           repeated("  - {name: X, components: [{type: Gadget, words: *w}]}\n", 1000));
  // The list of 400 words is written once but used by 1001 objects, which makes 400,400 words. The
  // size limit must therefore count what an alias expands to and not only what the file contains.
  EXPECT_THAT(problemText(), HasSubstr("the scene is too large"));

  loadText("objects:\n" + repeated("  - {name: A, wings: 2}\n", 1500));
  // Of the 1500 problems the first 1000 are kept, and one closing entry counts the other 500,
  // which makes 1001. The number is exact although earlier loads in this test failed too, so
  // loadText starts with an empty list.
  ASSERT_EQ(problems.size(), 1001u);
  EXPECT_EQ(formatProblem(problems.back()), "test.yaml: and 500 more problems");
}

}  // namespace
