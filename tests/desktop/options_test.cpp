/*
 * Runs lists of command line arguments, without a program name, through parseOptions and checks
 * the options and the error text it returns together. An empty error means that the whole list was
 * accepted. The tests cover a list with values in both spellings, an empty list, and lists with
 * one wrong option each.
 */
#include <gtest/gtest.h>

#include "engine/desktop/desktop_options.h"

using namespace engine;
using namespace engine::desktop;

namespace {

ParsedOptions parse(const std::vector<std::string>& args) { return parseOptions(args); }

TEST(DesktopOptions, ReadsEveryOptionWithSpaceOrEquals) {
  // The two spellings are mixed on purpose, and --demo, which takes no value, stands right before
  // another option: a reader that gave it a value would swallow --scene=MainScene.
  const auto p = parse({"--data-dir",
                        "/tmp/save",
                        "--windowed=540x960",
                        "--ads",
                        "no-fill",
                        "--screenshot",
                        "a.png",
                        "--frames=7",
                        "--script",
                        "s.scn",
                        "--scenes",
                        "fixture",
                        "--assets=shared",
                        "--frame-stats",
                        "120",
                        "--demo",
                        "--scene=MainScene",
                        "--shadows",
                        "off",
                        "--record",
                        "session.scn"});
  ASSERT_EQ(p.error, "");
  EXPECT_EQ(p.options.dataDir, "/tmp/save");
  // The next two lines read through windowed, so the test must stop here if it is not set.
  ASSERT_TRUE(p.options.windowed);
  EXPECT_EQ(p.options.windowed->width, 540);
  EXPECT_EQ(p.options.windowed->height, 960);
  EXPECT_EQ(p.options.ads, AdMode::NoFill);
  EXPECT_EQ(p.options.screenshot, "a.png");
  EXPECT_EQ(p.options.frames, 7);
  EXPECT_EQ(p.options.script, "s.scn");
  EXPECT_EQ(p.options.scenesDir, "fixture");
  EXPECT_EQ(p.options.assetsDir, "shared");
  EXPECT_EQ(p.options.frameStats, 120);
  EXPECT_TRUE(p.options.demo);
  EXPECT_EQ(p.options.scene, "MainScene");
  EXPECT_FALSE(p.options.shadows);
  EXPECT_EQ(p.options.record, "session.scn");
}

TEST(DesktopOptions, DefaultsFillAdsAndOneFrame) {
  const auto p = parse({});
  EXPECT_EQ(p.error, "");
  // The defaults checked here differ from the values in the test above (Fill against NoFill, 1
  // frame against 7, shadows on against off), so that test cannot pass on defaults alone.
  EXPECT_EQ(p.options.ads, AdMode::Fill);
  EXPECT_EQ(p.options.frames, 1);
  EXPECT_FALSE(p.options.windowed);
  EXPECT_FALSE(p.options.demo);
  EXPECT_TRUE(p.options.shadows);
}

TEST(DesktopOptions, AWrongOptionIsNamedInOneLine) {
  // A value that is absent and one that is empty are different errors: --windowed at the end of
  // the list "needs a value", while --data-dir= has one, the empty text, and is a bad value with
  // nothing after the colon. Numbers must be read to their end, so 12ms and 540x960x2 fail. A
  // well-formed value can still be refused, as 10x10 and 0 frames are.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--bogus"}, "unknown option: --bogus"},
      {{"--windowed"}, "option --windowed needs a value"},
      {{"--windowed", "big"}, "bad value for --windowed: big"},
      {{"--windowed", "10x10"}, "bad value for --windowed: 10x10"},
      {{"--windowed", "540x960x2"}, "bad value for --windowed: 540x960x2"},
      {{"--ads", "sometimes"}, "bad value for --ads: sometimes"},
      {{"--frames", "0"}, "bad value for --frames: 0"},
      {{"--frame-stats", "12ms"}, "bad value for --frame-stats: 12ms"},
      {{"--data-dir="}, "bad value for --data-dir: "},
      {{"--shadows", "yes"}, "bad value for --shadows: yes"},
  };
  for (const auto& c : cases) {
    const auto p = parse(c.args);
    EXPECT_EQ(p.error, c.error) << c.args[0];
    EXPECT_EQ(p.error.find('\n'), std::string::npos);
  }
}

}  // namespace
