/*
 * Keeps each line in memory and, while echo is on, also prints it to stderr with a prefix for its
 * level.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::write(LogLevel level, std::string_view text) {
  lines_.push_back(LogLine{level, std::string(text)});
  if (!echo_) return;
  const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // The precision bounds the print, since a string_view need not end in a null.
  std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

bool Log::contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace engine
