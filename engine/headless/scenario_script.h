#pragma once
// The text of a scenario script, split into lines of arguments. Arguments are
// separated by blanks; "double quotes" keep blanks and take \" \\ \n escapes;
// a [bracketed value] is one argument up to its matching bracket, kept as
// written for the field notation; # starts a comment.

#include <string>
#include <string_view>
#include <vector>

namespace engine::headless {

struct ScriptToken {
  std::string text;     // unescaped when quoted, verbatim otherwise
  bool quoted = false;  // written in double quotes
};

struct ScriptLine {
  int number = 0;
  std::vector<ScriptToken> tokens;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ScriptText {
  std::vector<ScriptLine> lines;  // only lines with arguments
  std::vector<ScriptError> errors;
};

ScriptText tokenizeScript(std::string_view text);

// The token as a script would write it: quoted and escaped when needed.
std::string quoteForScript(std::string_view text);

}  // namespace engine::headless
