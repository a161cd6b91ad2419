// The game's step graph (docs/game-steps.yaml): it reads cleanly, its hint
// order can be followed, nothing is needed after it is used up, the finale
// needs every step, and every room is open before its first step. The last
// test shows on small graphs that each check catches the fault it is for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/design/step_graph.h"
#include "tests/design/step_walk.h"

namespace {

using design::StepGraph;

// Each line follows a newline and two spaces, so an empty list gives "". A test can therefore
// compare the whole report with "" and still print every problem, one below the other, when the
// comparison fails.
std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// The comma goes in only once there is text before it: {0, 1} gives "0, 1" and {5} gives "5". The
// case table below expects this form.
std::string joined(const std::vector<int>& steps) {
  std::string text;
  for (const int step : steps) text += (text.empty() ? "" : ", ") + std::to_string(step);
  return text;
}

// The data is loaded on the first call and kept until the process ends, so all tests here read the
// same copy and its nodes stay where they are.
const design::StepGraphFile& gameSteps() {
  static const design::StepGraphFile file = design::loadStepGraph(ZEPH_GAME_STEPS);
  return file;
}

TEST(GameStepsFile, ReadsWithoutErrorsAndHoldsTheSixtyOneSteps) {
  EXPECT_TRUE(gameSteps().errors.empty()) << joined(gameSteps().errors);
  EXPECT_EQ(gameSteps().graph.steps().size(), 61u);
  EXPECT_EQ(gameSteps().graph.rooms.size(), 15u);
}

// The checks of the design itself, skipped while the data does not read.
class GameSteps : public testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running. Data that does not read then fails once, in
  // GameStepsFile, and not again in each design check on a half-filled graph.
  void SetUp() override {
    if (!gameSteps().errors.empty()) GTEST_SKIP() << "the step graph does not read; see GameStepsFile";
  }
  static const StepGraph& graph() { return gameSteps().graph; }
};

TEST_F(GameSteps, EveryStepCanBeDoneWhenItIsTheFirstUnfinishedOne) {
  EXPECT_EQ(joined(design::hintOrderProblems(graph())), "");
}

TEST_F(GameSteps, NoItemIsNeededAfterItIsUsedUp) { EXPECT_EQ(joined(design::consumptionProblems(graph())), ""); }

// The reach of the last mechanism is tested first because stepsTheFinaleSkips also returns an
// empty list when nothing leads to it. Without that test an unreachable finale would pass as one
// that needs every step.
TEST_F(GameSteps, TheFinaleNeedsEveryStep) {
  design::Progress all;
  design::settle(
      graph(), all, [](const design::Node&) { return true; }, design::Consumption::Ignored);
  ASSERT_TRUE(all.done.contains(graph().last)) << "the last mechanism cannot be reached even with every step";
  EXPECT_EQ(joined(design::stepsTheFinaleSkips(graph())), "")
      << "the last mechanism can be reached with any one of these steps undone";
}

TEST_F(GameSteps, EveryRoomIsOpenWhenItsFirstStepIsNext) { EXPECT_EQ(joined(design::roomProblems(graph())), ""); }

// Two rooms, a key that opens the door, a box behind it and the last
// mechanism; each case breaks it in one way.
constexpr const char* kSmallGraph = R"(
start: Hall
last: Last
rooms: [Hall, Store]
items:
  - {name: Key, room: Hall}
nodes:
  - {name: Door, step: 0, kind: tDoor_Key_Open, room: Hall, joins: [Hall, Store], item: Key, consumes: [Key]}
  - {name: Box, step: 1, kind: tBox_Pass_Open, room: Store, reveals: Gem}
  - {name: Last, step: 2, kind: System_Item_Open, room: Hall, item: Gem, consumes: [Gem]}
)";

// Changes the first match only. If the wanted text is missing, a message takes the place of the
// data, so an edit that has stopped matching kSmallGraph does not quietly run its case on the
// unchanged graph.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return "(\"" + from + "\" is not in the small graph)";
  return text.replace(at, from.size(), to);
}

TEST(StepGraphChecks, EachCheckReportsTheFaultItIsFor) {
  using Check = std::function<std::string(const design::StepGraphFile&)>;
  // The five checks are brought to one shape, a parsed file in and text out, so that a case can
  // name the one it wants. Only errors looks at what the reader reported; the others look at the
  // graph.
  const Check errors = [](const design::StepGraphFile& f) { return joined(f.errors); };
  const Check hints = [](const design::StepGraphFile& f) { return joined(design::hintOrderProblems(f.graph)); };
  const Check consumption = [](const design::StepGraphFile& f) { return joined(design::consumptionProblems(f.graph)); };
  const Check finale = [](const design::StepGraphFile& f) { return joined(design::stepsTheFinaleSkips(f.graph)); };
  const Check rooms = [](const design::StepGraphFile& f) { return joined(design::roomProblems(f.graph)); };
  struct Case {
    const char* what;
    std::string yaml;
    Check check;
    std::string expected;  // a part of the report; "" for a clean one
  };
  // Three cases traced. With no item to need, Last can be worked from Hall at once, so leaving out
  // step 0 or step 1 does not stop it: "0, 1". The warp is no step and is worked at once, so Store
  // opens without Door, but the Gem still needs Box: only "0". With the two step numbers swapped,
  // Box comes first while Door is still unworked, so Store is shut.
  const Case cases[] = {
      {"the small graph is sound: hints", kSmallGraph, hints, ""},
      {"the small graph is sound: finale", kSmallGraph, finale, ""},
      {"the small graph is sound: rooms", kSmallGraph, rooms, ""},
      {"the small graph is sound: consumption", kSmallGraph, consumption, ""},
      {"a step needs an item a step before it used up",
       replaced(kSmallGraph, "reveals: Gem}", "reveals: Gem, needs: {items: [Key]}}"), consumption,
       "step 1 Box needs item Key, used up at step 0 Door"},
      {"the hint order reaches a step whose item is gone",
       replaced(kSmallGraph, "reveals: Gem}", "reveals: Gem, needs: {items: [Key]}}"), hints,
       "step 1 Box is next but lacks item Key (used up)"},
      {"the last mechanism needs nothing of the steps before it",
       replaced(kSmallGraph, "item: Gem, consumes: [Gem]}", "}"), finale, "0, 1"},
      {"a warp opens the way round the locked door",
       replaced(kSmallGraph, "  - {name: Box,", "  - {name: Warp, kind: warp, from: Hall, to: Store}\n  - {name: Box,"),
       finale, "0"},
      {"the room of a step is shut when the step is next",
       replaced(replaced(kSmallGraph, "step: 0, kind: tDoor", "step: 1, kind: tDoor"), "Box, step: 1", "Box, step: 0"),
       rooms, "room Store is still shut when its first step, step 0 Box, is next"},
      {"an item with two sources",
       replaced(kSmallGraph, "room: Hall}\nnodes:", "room: Hall}\n  - {name: Gem, room: Store}\nnodes:"), errors,
       "item Gem must lie in a room, be made from two items or be revealed: it has 2 sources"},
      {"a name that the graph does not hold", replaced(kSmallGraph, "item: Gem,", "item: Jewel,"), errors,
       "Last needs names the unknown item Jewel"},
      {"a gap in the steps", replaced(kSmallGraph, "Last, step: 2", "Last, step: 3"), errors, "step 2 is missing"},
      {"a misspelt field", replaced(kSmallGraph, "consumes: [Gem]", "consume: [Gem]"), errors, "unknown field consume"},
  };
  for (const Case& c : cases) {
    const design::StepGraphFile file = design::parseStepGraph(c.yaml, "small.yaml");
    const std::string report = c.check(file);
    // The empty text needs its own branch: find("") succeeds in any report, so a sound graph with
    // false alarms would pass the search below.
    if (c.expected.empty()) EXPECT_EQ(report, "") << c.what << joined(file.errors);
    else EXPECT_NE(report.find(c.expected), std::string::npos) << c.what << ": the report reads:" << report;
  }
}

}  // namespace
