/*
 * Checks how tagged text is cut into styled runs and how the same tags are dropped for plain text.
 * Each test sends a table of inputs through parseRichText or plainText and compares the whole
 * result with the row's expected one. Together the tables fix one rule: a tag works only when it
 * is well formed and has its partner, and otherwise its characters stay in the text.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/rich_text.h"

using namespace engine;

namespace engine {
// Readable failures: a run as its text and style.
void PrintTo(const TextRun& run, std::ostream* os) {
  *os << '"' << run.text << '"';
  // Colour and size are optional and print nothing when unset, so a plain run shows as its quoted
  // text alone.
  if (run.color)
    *os << " color(" << run.color->r << ',' << run.color->g << ',' << run.color->b << ',' << run.color->a << ')';
  if (run.size) *os << " size " << *run.size;
  if (run.bold) *os << " bold";
  if (run.italic) *os << " italic";
}
}  // namespace engine

namespace {

const Color kRed(1, 0, 0, 1);
// The colour #ff7f50: hex 7f is 127 and hex 50 is 80, each divided by 255. With no alpha digits,
// alpha is 1.
const Color kCoral(1.0f, 127.0f / 255.0f, 80.0f / 255.0f, 1.0f);

// An empty optional stands for a property that no tag has set, which differs from a tag that sets
// some default value.
TextRun run(std::string text, std::optional<Color> color, std::optional<int> size, bool bold, bool italic) {
  return TextRun{std::move(text), color, size, bold, italic};
}
TextRun plain(std::string text) { return run(std::move(text), {}, {}, false, false); }
TextRun colored(std::string text, Color color) { return run(std::move(text), color, {}, false, false); }
TextRun bold(std::string text) { return run(std::move(text), {}, {}, true, false); }

// Nested tags add up, and a closing tag brings back the style around it: c inside both b and i is
// bold and italic, while the d after them is plain. An inner colour replaces the outer one only
// until it closes, so the row with two reds gives three runs. A pair with nothing inside gives no
// run at all.
TEST(RichText, ParsesTagsIntoRuns) {
  struct Case {
    const char* input;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"", {}},
      {"Hint", {plain("Hint")}},
      {"<color=#FF0000>normal</color>/fast/very fast", {colored("normal", kRed), plain("/fast/very fast")}},
      {"normal/fast/<color=#FF0000>very fast</color>", {plain("normal/fast/"), colored("very fast", kRed)}},
      {"<size=80><color=#ff7f50>＋</color></size>", {run("＋", kCoral, 80, false, false)}},
      {"<color=#00FF0080>half</color>", {colored("half", Color(0, 1, 0, 128.0f / 255.0f))}},
      {"a<b>b<i>c</i></b>d", {plain("a"), bold("b"), run("c", {}, {}, true, true), plain("d")}},
      {"<color=#FF0000>r<color=#0000FF>b</color>r</color>",
       {colored("r", kRed), colored("b", Color(0, 0, 1, 1)), colored("r", kRed)}},
      {"部屋-Aの\n南側の<color=#FF0000>「鍵」</color>\n・・・",
       {plain("部屋-Aの\n南側の"), colored("「鍵」", kRed), plain("\n・・・")}},
      {"<b></b>", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseRichText(c.input), c.runs) << c.input;
}

// A refused opening tag leaves its closing tag without a partner, so both stay, joined with their
// neighbours into one plain run.
TEST(RichText, MalformedOrUnpairedTagsStayAsText) {
  struct Case {
    const char* input;
    std::vector<TextRun> runs;
  };
  // The size with eleven digits does not fit a 32-bit int and must be refused, not wrapped. A lone
  // opening bracket does not spoil a good tag after it: only the bracket stays as text.
  const Case cases[] = {
      {"<color=red>x</color>", {plain("<color=red>x</color>")}},
      {"<color=#12345>x</color>", {plain("<color=#12345>x</color>")}},
      {"<color=#GG0000>x</color>", {plain("<color=#GG0000>x</color>")}},
      {"<size=abc>x</size>", {plain("<size=abc>x</size>")}},
      {"<size=99999999999>x</size>", {plain("<size=99999999999>x</size>")}},
      {"<size=-4>x</size>", {plain("<size=-4>x</size>")}},
      {"<b>never closed", {plain("<b>never closed")}},
      {"stray</i> close", {plain("stray</i> close")}},
      {"<u>unknown</u>", {plain("<u>unknown</u>")}},
      {"a < b > c", {plain("a < b > c")}},
      {"x < y <b>z</b>", {plain("x < y "), bold("z")}},
      {"<<b>x</b>", {plain("<"), bold("x")}},
      {"tail <", {plain("tail <")}},
      // Crossed tags: the inner pair counts, the outer opening tag stays text.
      {"<b>a<i>b</b>c</i>", {plain("<b>a"), run("b</b>c", {}, {}, false, true)}},
  };
  for (const Case& c : cases) EXPECT_EQ(parseRichText(c.input), c.runs) << c.input;
}

// The unclosed size tag in the last row stays, just as parseRichText would leave it in a run.
TEST(RichText, PlainTextDropsOnlyValidTags) {
  struct Case {
    const char* input;
    const char* plain;
  };
  const Case cases[] = {
      {"部屋-Aの\n「鍵」\n<size=80><color=#ff7f50>＋</color></size>\n「鍵穴」\n<size=80><color=#ff7f50>↓</color></"
       "size>\n「ドア」が・・・",
       "部屋-Aの\n「鍵」\n＋\n「鍵穴」\n↓\n「ドア」が・・・"},
      {"<color=#FF0000>ON</color>", "ON"},
      {"<b>bold <i>and</i> more</b> <size=12>", "bold and more <size=12>"},
  };
  for (const Case& c : cases) EXPECT_EQ(plainText(c.input), c.plain) << c.input;
}

}  // namespace
