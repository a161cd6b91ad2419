#pragma once
// Lays texts out in the canvas labels that show them, with the window's own
// text layout, and finds what the player would see run over: a text that
// overflows its label or breaks a word, a text whose lines run over the rim
// or the dots of the plate under its label, and a label or plate that
// reaches into the banner strip at the bottom of the screen.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
}  // namespace engine

namespace textfit {

// A plate picture's free area: insets from each edge in the picture's own units.
struct PlateInsets {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// The plates by picture name as the scenes write it ("ui/button.svg"), read
// from assets/ui/plates.yaml; a plate's picture size is read from its file.
struct PlateBook {
  struct Plate {
    PlateInsets insets;
    engine::Vec2 pictureSize{0.0f};
  };
  std::map<std::string, Plate, std::less<>> plates;
};
// The book, or an empty optional with error set.
std::optional<PlateBook> readPlateBook(const std::string& assetsDir, std::string& error);

// One text a label may show, and where the text comes from (for messages).
struct LabelText {
  const engine::Object* label = nullptr;
  std::string text;
  std::string source;
};

enum class Fault { Overflows, BreaksAWord, LeavesPlate, InBanner };

struct Problem {
  std::string label;  // the label's scene path
  Fault fault;
  std::string message;
};

struct CheckSettings {
  float scale = 1.0f;      // window pixels per canvas unit
  float bannerTop = 0.0f;  // canvas y of the banner strip's upper edge
};

// Lays each text out in its label at the settings' scale. A text's lines
// (their full line height, not only the ink) must lie inside its label and
// inside the free area of the label's plate; each label and plate is checked
// against the banner once.
std::vector<Problem> checkLabelTexts(const std::vector<LabelText>& texts, const PlateBook& plates,
                                     const CheckSettings& settings);

// The plate a label stands on: the topmost plate picture drawn before the
// label's text (its own picture included) whose rect holds the label's centre,
// among those shown whenever the label is (not hidden in another panel).
const engine::Object* plateUnder(const engine::Object& label, const PlateBook& plates);

std::string describe(const std::vector<Problem>& problems);

}  // namespace textfit
