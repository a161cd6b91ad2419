/*
 * Checks that a session recorded as clicks, taps and frame counts comes out as script text that
 * the script parser accepts again. The first test feeds a recorder by hand, compares the whole
 * text and then parses it, so the writer and the reader cannot drift apart unnoticed. The second
 * test checks the number format alone, on floats that are hard to print exactly.
 */
#include "engine/headless/scenario_recorder.h"

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/headless/scenario_commands.h"
#include "engine/headless/scenario_values.h"
#include "test_support.h"

using namespace engine;
using namespace engine::headless;

namespace {

TEST(ScenarioRecorder, WritesTheStartTheInputsBetweenStepsAndTheStoreAtTheEnd) {
  enginetest::TestEngine t;
  Object& canvas = t.scene().createObject("Canvas");
  t.scene().createObject("Button", &canvas);
  Object& second = t.scene().createObject("Button", &canvas);
  Object& spaced = t.scene().createObject("Back Button", &canvas);

  // The keys are given out of order on purpose: the script is expected to list them sorted, with
  // Key_Get_Item before Key_Language.
  PreferenceMap start{{"Key_Language", 1}, {"Key_Get_Item", std::string("Key_A/鍵 \"B\"")}, {"Key_Vibrate", 1}};
  ScenarioRecorder recorder(RecordingStart{Platform::Desktop, AdMode::NoFill, start, "MainScene"});
  recorder.click(spaced);
  recorder.steps(3);
  recorder.tapPoint(Vec2(540.25f, 1.0f / 3.0f));
  recorder.step();
  // Two siblings are named Button, so the recorded path needs an index counted from 0, and the
  // second one becomes Button[1].
  recorder.click(second);
  recorder.back();
  recorder.steps(2);
  recorder.restart();
  recorder.load("MainScene");
  recorder.steps(5);
  // Key_Vibrate was in the starting store and is missing here, which the script must state as
  // expect no-key.
  const PreferenceMap end{{"Key_Language", 1}, {"Key_Get_Item", std::string("")}, {"Key_Now_roomNum", 2}};
  const std::string script = recorder.script(end, {"expect store Key_Open_Box \"x\""});

  EXPECT_EQ(script,
            "# A recorded session: zephtara-run FILE replays it, zephtara --script FILE in the window.\n"
            "platform desktop\n"
            "ads no-fill\n"
            "store Key_Get_Item \"Key_A/鍵 \\\"B\\\"\"\n"
            "store Key_Language 1\n"
            "store Key_Vibrate 1\n"
            "load MainScene\n"
            "click \"/Canvas/Back Button\"\n"
            "frames 3\n"
            "tap-point 540.25 0.333333343\n"
            "frames 1\n"
            "click /Canvas/Button[1]\n"
            "back\n"
            "frames 2\n"
            "restart\n"
            "load MainScene\n"
            "frames 5\n"
            "# The store as the session left it.\n"
            "expect store Key_Get_Item \"\"\n"
            "expect store Key_Language 1\n"
            "expect store Key_Now_roomNum 2\n"
            "expect no-key Key_Vibrate\n"
            "expect store Key_Open_Box \"x\"\n");
  // The steps add up across the restart: 3 + 1 + 2 + 5 = 11.
  EXPECT_EQ(recorder.frames(), 11);

  // Every line reads back as a command of the script language.
  std::vector<ScriptError> errors;
  const auto commands = parseCommands(tokenizeScript(script), t.scene(), errors);
  EXPECT_TRUE(errors.empty()) << errors.front().line << ": " << errors.front().message;
  EXPECT_EQ(commands.size(), 21u);
}

// A tap replayed lands on the very float the window delivered.
TEST(ScenarioRecorder, CanvasPointsReadBackAsTheSameFloat) {
  // One third is written as 0.333333343: nine significant digits are enough to tell any two floats
  // apart, so reading as a double and narrowing gives the same float.
  for (const float value : {0.0f, 1080.0f, 1920.0f, 1.0f / 3.0f, 0.1f, 1e-5f, 539.99994f, 1079.9999f, 717.30096f}) {
    const std::optional<double> read = parseNumber(canvasNumber(value));
    ASSERT_TRUE(read) << canvasNumber(value);
    EXPECT_EQ(static_cast<float>(*read), value) << canvasNumber(value);
  }
}

}  // namespace
