#pragma once
// The engine log: diagnostic lines that are never shown to the player. Lines go
// to stderr (unless muted) and are kept so that tests and the runner can read them.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;  // a whole line equal to text
  void clear() { lines_.clear(); }
  void setEcho(bool echo) { echo_ = echo; }

 private:
  std::vector<LogLine> lines_;
  bool echo_ = true;
};

}  // namespace engine
