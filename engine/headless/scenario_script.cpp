/*
 * Splits script text into numbered lines of tokens and writes single tokens back. tokenizeScript()
 * cuts the text at newlines and gives each line to its own LineReader, whose read() picks a
 * quoted, bracketed or plain reader by the first character of each token. All of these share the
 * position pos_, and each reader leaves it just past its token. A line with an error adds to the
 * errors and yields no tokens.
 */
#include "engine/headless/scenario_script.h"

#include <optional>

namespace engine::headless {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads tokens from one line; the first problem stops the line.
class LineReader {
 public:
  explicit LineReader(std::string_view line) : line_(line) {}

  // An empty result means success; a string is the error message. Tokens read before an error stay
  // in the vector, and the caller drops them.
  std::optional<std::string> read(std::vector<ScriptToken>& tokens) {
    while (skipBlanks()) {
      // Only a # at the start of a token begins a comment; a#b is one plain token.
      if (line_[pos_] == '#') return std::nullopt;
      const std::size_t start = pos_;
      ScriptToken token;
      std::optional<std::string> error = line_[pos_] == '"'   ? readQuoted(token)
                                         : line_[pos_] == '[' ? readBracketed(token)
                                                              : readPlain(token);
      if (error) return error;
      // Plain tokens end at a blank or the line's end, so this catches text glued to a closing
      // quote or bracket, such as "a"b.
      if (pos_ < line_.size() && !isBlank(line_[pos_]))
        return "no blank after " + std::string(line_.substr(start, pos_ - start));
      tokens.push_back(std::move(token));
    }
    return std::nullopt;
  }

 private:
  bool skipBlanks() {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
    return pos_ < line_.size();
  }

  std::optional<std::string> readQuoted(ScriptToken& token) {
    token.quoted = true;
    for (++pos_; pos_ < line_.size(); ++pos_) {
      const char c = line_[pos_];
      if (c == '"') {
        ++pos_;
        return std::nullopt;
      }
      if (c != '\\') {
        token.text += c;
        continue;
      }
      // A backslash as the last character has nothing to escape, so the string counts as
      // unterminated.
      if (++pos_ == line_.size()) break;
      const char escaped = line_[pos_];
      if (escaped == 'n') token.text += '\n';
      else if (escaped == '"' || escaped == '\\') token.text += escaped;
      else return std::string("unknown escape \\") + escaped + " in a quoted string";
    }
    return std::string("unterminated quoted string");
  }

  // Kept verbatim, quotes and all, for the field notation to read.
  std::optional<std::string> readBracketed(ScriptToken& token) {
    const std::size_t start = pos_;
    int depth = 0;
    bool inQuotes = false;
    for (; pos_ < line_.size(); ++pos_) {
      const char c = line_[pos_];
      // Brackets inside quotes do not change the depth, so ["a]" b] is one token. The character
      // after a backslash is skipped, so an escaped quote does not end the quotes.
      if (inQuotes) {
        if (c == '\\') ++pos_;
        else if (c == '"') inQuotes = false;
        continue;
      }
      if (c == '"') inQuotes = true;
      else if (c == '[') ++depth;
      else if (c == ']' && --depth == 0) {
        ++pos_;
        token.text = std::string(line_.substr(start, pos_ - start));
        return std::nullopt;
      }
    }
    return std::string("unclosed [ in ") + std::string(line_.substr(start));
  }

  std::optional<std::string> readPlain(ScriptToken& token) {
    const std::size_t start = pos_;
    while (pos_ < line_.size() && !isBlank(line_[pos_])) {
      // Quotes may only open a token: ab"c is refused with the text up to and including the quote.
      if (line_[pos_] == '"') return "stray quote in " + std::string(line_.substr(start, pos_ - start + 1));
      ++pos_;
    }
    token.text = std::string(line_.substr(start, pos_ - start));
    return std::nullopt;
  }

  std::string_view line_;
  std::size_t pos_ = 0;
};

std::string_view withoutByteOrderMark(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  return text.substr(0, bom.size()) == bom ? text.substr(bom.size()) : text;
}

}  // namespace

ScriptText tokenizeScript(std::string_view text) {
  ScriptText out;
  text = withoutByteOrderMark(text);
  int number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // A last line without a newline ends at the text's end; pos then passes the size and the loop
    // stops.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pos = end + 1;
    // Blank and comment lines are counted too, so numbers match those in an editor.
    ++number;
    ScriptLine parsed{number, {}};
    if (std::optional<std::string> error = LineReader(line).read(parsed.tokens)) {
      out.errors.push_back(ScriptError{number, *error});
      continue;
    }
    if (!parsed.tokens.empty()) out.lines.push_back(std::move(parsed));
  }
  return out;
}

std::string quoteForScript(std::string_view text) {
  // Empty text needs quotes or the argument would vanish, and a leading [ would be read as a
  // bracketed value.
  const bool plain = !text.empty() && text.front() != '[' && text.find_first_of(" \t\n\"\\#") == std::string_view::npos;
  if (plain) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out + "\"";
}

}  // namespace engine::headless
