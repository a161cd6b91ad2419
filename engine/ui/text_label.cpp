/*
 * Registers the label's fields by name; the alignment strings follow the order of TextAlignment's
 * values, so a value added there needs its string at the same place here.
 */
#include "engine/ui/text_label.h"

namespace engine {

void TextLabel::describe(ClassBuilder<TextLabel>& c) {
  ZEPH_FIELD(c, text);
  ZEPH_FIELD(c, fontSize);
  ZEPH_FIELD(c, bestFit);
  ZEPH_FIELD(c, bestFitMaxSize);
  ZEPH_FIELD(c, bestFitMinSize);
  ZEPH_FIELD(c, color);
  ZEPH_ENUM_FIELD(c, alignment,
                  {"upper-left", "upper-center", "upper-right", "middle-left", "middle-center", "middle-right",
                   "lower-left", "lower-center", "lower-right"});
  ZEPH_FIELD(c, richText);
  ZEPH_FIELD(c, lineSpacing);
  ZEPH_FIELD(c, raycastTarget);
}

}  // namespace engine
