/*
 * Checks how script text is split into lines of tokens, how bad lines are reported, and how text
 * is quoted so that it reads back unchanged. Most tests are tables of inputs run through
 * tokenizeScript, which returns the good lines and the errors side by side. The last test compares
 * the list of commands with the written guide.
 */
#include "engine/headless/scenario_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/headless/scenario_commands.h"

using namespace engine::headless;

namespace {

// Holds the parts of a token the tests compare. The quoted flag matters because a quoted "3" and a
// bare 3 have the same text but are different arguments.
struct Token {
  std::string text;
  bool quoted;
  bool operator==(const Token&) const = default;
};

std::vector<Token> tokensOf(const ScriptLine& line) {
  std::vector<Token> out;
  for (const ScriptToken& t : line.tokens) out.push_back(Token{t.text, t.quoted});
  return out;
}

struct SplitCase {
  std::string line;
  std::vector<Token> tokens;
};

TEST(ScenarioScriptTest, SplitsALineIntoArguments) {
  // A bracketed value is one token, blanks and nested brackets included, and a ] inside quotes
  // does not close it. A # starts a comment only at the beginning of a word, so a#b stays whole.
  const std::vector<SplitCase> cases = {
      {"tap /Root/Box", {{"tap", false}, {"/Root/Box", false}}},
      {"\t frames   3  ", {{"frames", false}, {"3", false}}},
      {"expect log \"扉が開いた！\\n次へ\"", {{"expect", false}, {"log", false}, {"扉が開いた！\n次へ", true}}},
      {"say \"a \\\"q\\\" \\\\ b\"", {{"say", false}, {"a \"q\" \\ b", true}}},
      {"say \"全角　空白\" \"\"", {{"say", false}, {"全角　空白", true}, {"", true}}},
      {"set B C f [1, 2.5, -3]  # comment",
       {{"set", false}, {"B", false}, {"C", false}, {"f", false}, {"[1, 2.5, -3]", false}}},
      {"set B C f [\"a b]\", [x, y]] end",
       {{"set", false}, {"B", false}, {"C", false}, {"f", false}, {"[\"a b]\", [x, y]]", false}, {"end", false}}},
      {"tap a#b", {{"tap", false}, {"a#b", false}}},
  };
  for (const SplitCase& c : cases) {
    const ScriptText text = tokenizeScript(c.line);
    ASSERT_TRUE(text.errors.empty()) << c.line << ": " << text.errors.front().message;
    ASSERT_EQ(text.lines.size(), 1u) << c.line;
    EXPECT_EQ(tokensOf(text.lines.front()), c.tokens) << c.line;
  }
}

TEST(ScenarioScriptTest, KeepsLineNumbersAcrossCommentsBlanksAndCrLf) {
  const ScriptText text = tokenizeScript("\xEF\xBB\xBF# heading\r\n\r\nload A\r\n   # indented comment\nframes 2");
  ASSERT_TRUE(text.errors.empty());
  ASSERT_EQ(text.lines.size(), 2u);
  EXPECT_EQ(text.lines[0].number, 3);
  EXPECT_EQ(tokensOf(text.lines[0]), (std::vector<Token>{{"load", false}, {"A", false}}));
  EXPECT_EQ(text.lines[1].number, 5);
}

struct BadCase {
  std::string line;
  std::string message;
};

TEST(ScenarioScriptTest, ReportsEveryBadLineWithItsNumber) {
  const std::vector<BadCase> cases = {
      {"expect log \"open", "unterminated quoted string"},
      {"expect log \"tab\\t\"", "unknown escape \\t in a quoted string"},
      {"expect log \"end\\", "unterminated quoted string"},
      {"expect position A [1, 2", "unclosed [ in [1, 2"},
      {"tap \"a\"b", "no blank after \"a\""},
      {"set A B c [1]x", "no blank after [1]"},
      {"tap ab\"c", "stray quote in ab\""},
  };
  for (const BadCase& c : cases) {
    // The bad line stands between two good ones to show that an open quote or bracket ends with
    // its line and does not swallow frames 1.
    const ScriptText text = tokenizeScript("load A\n" + c.line + "\nframes 1");
    ASSERT_EQ(text.errors.size(), 1u) << c.line;
    EXPECT_EQ(text.errors.front().line, 2) << c.line;
    EXPECT_EQ(text.errors.front().message, c.message) << c.line;
    EXPECT_EQ(text.lines.size(), 2u) << "the good lines are still read";
  }
}

TEST(ScenarioScriptTest, QuotesOnlyWhatAScriptWouldHaveToQuote) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Box", "Box"},     {"", "\"\""}, {"a b", "\"a b\""}, {"a\nb", "\"a\\nb\""}, {"say \"x\"", "\"say \\\"x\\\"\""},
      {"[1]", "\"[1]\""},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(quoteForScript(text), written);
    // The leading x makes the written text the second token, hence at(1).
    const ScriptText back = tokenizeScript("x " + written);
    ASSERT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.lines.front().tokens.at(1).text, text) << "reads back as written";
  }
}

TEST(ScenarioScriptTest, TheGuideDescribesEveryCommand) {
  std::ifstream in(std::string(ZEPH_SOURCE_DIR) + "/docs/scenario-scripts.md");
  ASSERT_TRUE(in);
  std::stringstream guide;
  guide << in.rdbuf();
  for (const std::string& name : allCommandNames()) {
    // The blank or backtick after the name keeps a longer command from standing in for a shorter
    // one: a row for tap-point does not count as one for tap.
    const bool described = guide.str().find("| `" + name + " ") != std::string::npos ||
                           guide.str().find("| `" + name + "`") != std::string::npos;
    EXPECT_TRUE(described) << name << " has no row in docs/scenario-scripts.md";
  }
}

}  // namespace
