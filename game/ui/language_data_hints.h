#pragma once
// The hint texts, one row per step of the hint list, in index order: row i
// guides the player to the lock at position i of the hint controller's list.

#include <array>
#include <string_view>

#include "game/ui/language_data.h"

namespace game {

struct HintText {
  std::string_view jp;
  std::string_view en;
};

extern const std::array<HintText, kHintCount> kHintTexts;

}  // namespace game
