#include "engine/ui/text_label.h"

namespace engine {

void TextLabel::describe(ClassBuilder<TextLabel>& c) {
  c.field("text", &TextLabel::text)
      .field("fontSize", &TextLabel::fontSize)
      .field("bestFit", &TextLabel::bestFit)
      .field("bestFitMaxSize", &TextLabel::bestFitMaxSize)
      .field("bestFitMinSize", &TextLabel::bestFitMinSize)
      .field("color", &TextLabel::color)
      .enumField("alignment", &TextLabel::alignment,
                 {"upper-left", "upper-center", "upper-right", "middle-left", "middle-center", "middle-right",
                  "lower-left", "lower-center", "lower-right"})
      .field("richText", &TextLabel::richText)
      .field("lineSpacing", &TextLabel::lineSpacing)
      .field("raycastTarget", &TextLabel::raycastTarget);
}

}  // namespace engine
