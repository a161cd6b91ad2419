/*
 * Checks the tree that readYaml builds from text, and the errors it gives instead of a tree. A
 * good read must keep the kind, text, line and column of its nodes, and an alias must lead to the
 * anchored node itself. A bad read must return nothing and fill in the error's kind, line and
 * message. The caller passes a budget that reading uses up, which bounds the size of a document.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/scene/yaml_tree.h"

using namespace engine::scenefile;

namespace {

constexpr long kPlenty = std::numeric_limits<long>::max();

// Uses EXPECT, since ASSERT cannot be used in a function that returns a value. On failure the
// caller goes on with an empty document. The budget is a named variable because readYaml lowers
// it.
YamlDocument read(const std::string& text) {
  long budget = kPlenty;
  YamlError error;
  std::optional<YamlDocument> document = readYaml(text, budget, error);
  EXPECT_TRUE(document) << text << ": " << error.message;
  return document ? std::move(*document) : YamlDocument();
}

TEST(YamlTreeTest, NodesKeepTheirShapeTextAndPlace) {
  const YamlDocument doc = read(
      "a: [x, 'y']\n"
      "b:\n"
      "  - {k: v}\n"
      "  - ''\n"
      "  - ~\n"
      "  - !!str null\n"
      "  -\n"
      "a: again\n");
  const YamlNode& root = doc.root();
  ASSERT_TRUE(root.isMap());
  ASSERT_EQ(root.size(), 3u);  // a key given twice stays, for the reader to report
  EXPECT_EQ(root.pairs()[2].key->scalar(), "a");
  EXPECT_EQ(root.pairs()[2].key->line(), 8);

  const YamlNode& flow = *root.pairs()[0].value;
  ASSERT_TRUE(flow.isSequence());
  EXPECT_EQ(flow[1].scalar(), "y");
  EXPECT_EQ(flow[1].line(), 1);
  // Columns count from 1 too, and a quoted text stands at its opening quote: a, colon, space,
  // bracket, x, comma and space take columns 1 to 7.
  EXPECT_EQ(flow[1].column(), 8);

  const YamlNode& block = *root.pairs()[1].value;
  ASSERT_EQ(block.size(), 5u);
  // A block sequence stands at its first dash, not at the key b above it.
  EXPECT_EQ(block.line(), 3);
  EXPECT_EQ(block.column(), 3);
  EXPECT_EQ(block[0].pairs()[0].value->scalar(), "v");
  // Quotes or a string tag make a scalar even of an empty text or the word null. A bare tilde or a
  // missing value is null.
  const struct {
    std::size_t index;
    YamlKind kind;
  } kinds[] = {{1, YamlKind::Scalar}, {2, YamlKind::Null}, {3, YamlKind::Scalar}, {4, YamlKind::Null}};
  for (const auto& k : kinds) EXPECT_EQ(block[k.index].kind(), k.kind) << k.index;
  EXPECT_EQ(block[3].scalar(), "null");
  EXPECT_EQ(block[4].line(), 7);  // an empty value stands where it is left out
}

TEST(YamlTreeTest, AnAliasSharesTheNodeOfTheLatestAnchorOfItsName) {
  const YamlDocument doc = read("- &n [1, 2]\n- *n\n- &n three\n- *n\n");
  const YamlNode& list = doc.root();
  // Addresses are compared, since an equal copy would not be sharing.
  EXPECT_EQ(&list[1], &list[0]);
  EXPECT_EQ(&list[3], &list[2]);
  EXPECT_EQ(list[3].scalar(), "three");
}

TEST(YamlTreeTest, ReadingStopsWithWhereAndWhy) {
  // Exactly the allowed depth: it must pass alone, and fail with one more pair of brackets around
  // it.
  const std::string deepest = std::string(kMaxYamlNesting, '[') + std::string(kMaxYamlNesting, ']');
  const struct {
    std::string text;
    long budget;
    YamlError::Kind kind;
    int line;
  } cases[] = {
      {"a: [1,\n", kPlenty, YamlError::Kind::Syntax, 2},
      {"a: 1\n---\nb: 2\n", kPlenty, YamlError::Kind::SecondDocument, 2},
      {"[" + deepest + "]", kPlenty, YamlError::Kind::TooDeep, 1},
      {"a: *b\n", kPlenty, YamlError::Kind::BadAlias, 1},
      {"a: &b [*b]\n", kPlenty, YamlError::Kind::BadAlias, 1},
      // a unit for the map and one for each key and value: 5 in all
      {"a: 1\nb: 2\n", 4, YamlError::Kind::TooLarge, 2},
      {"a: " + std::string(64, 'x') + "\n", 6, YamlError::Kind::TooLarge, 1},
  };
  for (const auto& c : cases) {
    long budget = c.budget;
    YamlError error;
    EXPECT_FALSE(readYaml(c.text, budget, error)) << c.text;
    EXPECT_EQ(error.kind, c.kind) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_FALSE(error.message.empty()) << c.text;
  }
  long budget = kPlenty;
  YamlError error;
  EXPECT_TRUE(readYaml(deepest, budget, error)) << error.message;
  // The same text that failed with 4 passes with 5, and nothing is left over.
  budget = 5;
  EXPECT_TRUE(readYaml("a: 1\nb: 2\n", budget, error)) << error.message;
  EXPECT_EQ(budget, 0);
}

}  // namespace
