#pragma once
// Rich text as the labels show it: runs of text with their colour, size, bold
// and italic. Tags: <color=#RRGGBB>, <color=#RRGGBBAA>, <size=N>, <b>, <i> and
// their closing tags, nested. A tag counts only when it is well formed and
// closed in the right nesting; any other tag stays in the text as it stands.
// Line breaks stay inside the runs. Runs only break at tags, so a multi-byte
// UTF-8 character is never split.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/registry.h"

namespace engine {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // empty: the label's own colour
  std::optional<int> size;     // empty: the label's own size
  bool bold = false;
  bool italic = false;

  bool operator==(const TextRun&) const = default;
};

std::vector<TextRun> parseRichText(std::string_view text);

// The text with its valid tags removed, as the player reads it.
std::string plainText(std::string_view text);

}  // namespace engine
