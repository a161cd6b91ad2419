/*
 * Splits marked-up text into runs of one style each. The source is first cut into text and tag
 * tokens, then opening and closing tags are paired, and last a stack of styles is pushed and
 * popped at the paired tags while the remaining tokens become output. Tokens only view the source,
 * which must outlive them; the runs own copies. Malformed markup is no error and stays visible as
 * text.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Color, Size };

struct Style {
  // Unset means that no enclosing tag gives a colour; the same goes for the size.
  std::optional<Color> color;
  std::optional<int> size;
  bool bold = false;
  bool italic = false;
};

// A piece of the source: plain text, or a tag that is valid once matched.
struct Token {
  std::string_view source;
  bool isTag = false;
  bool closing = false;
  bool matched = false;
  TagKind kind = TagKind::Bold;
  Color color{1.0f};
  int size = 0;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Six digits leave alpha at 1, eight set it as well: ff8000 gives 1, 128 / 255 = 0.502 and 0.
std::optional<Color> parseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  Color c{1.0f};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = hexDigit(hex[i]);
    const int lo = hexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    c[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return c;
}

std::optional<int> parseSize(std::string_view digits) {
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
  // The number must fill the whole value: 12px stops early, a number too large for int sets ec,
  // and -5 parses but is negative. Zero is accepted.
  if (digits.empty() || ec != std::errc() || ptr != end || value < 0) return std::nullopt;
  return value;
}

// The tag between '<' and '>', or empty when it is not one we know.
std::optional<Token> parseTag(std::string_view inner) {
  Token tag;
  tag.isTag = true;
  if (inner == "b" || inner == "/b") tag.kind = TagKind::Bold;
  else if (inner == "i" || inner == "/i") tag.kind = TagKind::Italic;
  else if (inner == "/color") tag.kind = TagKind::Color;
  else if (inner == "/size") tag.kind = TagKind::Size;
  else if (inner.starts_with("color=#")) {
    const std::optional<Color> color = parseHexColor(inner.substr(7));
    if (!color) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.color = *color;
  } else if (inner.starts_with("size=")) {
    const std::optional<int> size = parseSize(inner.substr(5));
    if (!size) return std::nullopt;
    tag.kind = TagKind::Size;
    tag.size = *size;
  } else {
    return std::nullopt;
  }
  // The text is not empty here, as an empty tag matched no branch above.
  tag.closing = inner.front() == '/';
  return tag;
}

void addText(std::vector<Token>& tokens, std::string_view text) {
  if (!text.empty()) tokens.push_back(Token{text});
}

std::vector<Token> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t textStart = 0;
  std::size_t at = text.find('<');
  while (at != std::string_view::npos) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) break;
    // Another '<' before the '>': this one is plain text, the tag may start there.
    const std::size_t inner = text.find('<', at + 1);
    // With no further '<', inner is npos and never below close. In "a < b <b>" the first '<' is
    // passed over, and "a < b " becomes the text before the tag.
    if (inner < close) {
      at = inner;
      continue;
    }
    if (std::optional<Token> tag = parseTag(text.substr(at + 1, close - at - 1))) {
      addText(tokens, text.substr(textStart, at - textStart));
      tag->source = text.substr(at, close - at + 1);
      tokens.push_back(*tag);
      textStart = close + 1;
    }
    // After an unknown tag textStart has not moved, so the tag joins the text around it.
    at = text.find('<', close + 1);
  }
  addText(tokens, text.substr(textStart));
  return tokens;
}

// A closing tag is valid when it closes the innermost open tag of its kind;
// whatever stays unpaired is shown as text.
void matchTags(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Token& token = tokens[i];
    if (!token.isTag) continue;
    if (!token.closing) {
      open.push_back(i);
      continue;
    }
    // Only the innermost open tag of any kind is compared, which keeps pairs properly nested. In
    // <b><i>x</b></i> the </b> meets <i> and stays text, </i> then pairs with <i>, and <b> is left
    // unpaired.
    if (open.empty() || tokens[open.back()].kind != token.kind) continue;
    token.matched = true;
    tokens[open.back()].matched = true;
    open.pop_back();
  }
}

Style opened(Style style, const Token& tag) {
  switch (tag.kind) {
    case TagKind::Bold: style.bold = true; break;
    case TagKind::Italic: style.italic = true; break;
    case TagKind::Color: style.color = tag.color; break;
    case TagKind::Size: style.size = tag.size; break;
  }
  return style;
}

void append(std::vector<TextRun>& runs, const Style& style, std::string_view text) {
  // Neighbours of equal style become one run, so an unpaired tag does not split the text around
  // it, and <b>a</b><b>c</b> gives a single bold "ac".
  const bool sameStyle = !runs.empty() && runs.back().color == style.color && runs.back().size == style.size &&
                         runs.back().bold == style.bold && runs.back().italic == style.italic;
  if (sameStyle) {
    runs.back().text += text;
    return;
  }
  runs.push_back(TextRun{std::string(text), style.color, style.size, style.bold, style.italic});
}

}  // namespace

std::vector<TextRun> parseRichText(std::string_view text) {
  std::vector<Token> tokens = tokenize(text);
  matchTags(tokens);
  std::vector<TextRun> runs;
  std::vector<Style> styles{Style{}};
  for (const Token& token : tokens) {
    if (!token.matched) {
      append(runs, styles.back(), token.source);
    } else if (token.closing) {
      // This brings back the style from before the opening tag, such as an outer colour. Pairs
      // nest, so the default style at the bottom is never popped.
      styles.pop_back();
    } else {
      styles.push_back(opened(styles.back(), token));
    }
  }
  return runs;
}

std::string plainText(std::string_view text) {
  std::string plain;
  // Going through the parser drops just the paired tags: "<b>hi</b> <i>" gives "hi <i>".
  for (const TextRun& run : parseRichText(text)) plain += run.text;
  return plain;
}

}  // namespace engine
