#pragma once
// A text on the canvas or in the world. With richText its colour, size, bold
// and italic tags apply (see rich_text.h); "\n" breaks lines.

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class TextLabel : public Component {
 public:
  std::string text;
  int fontSize = 14;
  // Best fit: the largest size between the two bounds at which the text fits its rect.
  bool bestFit = false;
  int bestFitMaxSize = 40;
  int bestFitMinSize = 10;
  Color color{0.19607843f, 0.19607843f, 0.19607843f, 1.0f};  // dark grey
  TextAlignment alignment = TextAlignment::UpperLeft;
  bool richText = true;
  float lineSpacing = 1.0f;
  bool raycastTarget = false;

  static void describe(ClassBuilder<TextLabel>& c);
};

}  // namespace engine
