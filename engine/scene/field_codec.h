#pragma once
// Field values as text, in the YAML notation of the scene files: the scenario
// runner sets and reads fields with these, e.g. "3", "[1, 2, 0.5]", "going",
// "/Rooms/A/Box1" (an object by path), "[/A, /B]". A string field takes the
// text as it is, unless it begins with a quote: then it is a quoted YAML scalar.

#include <string>
#include <string_view>

#include "engine/core/registry.h"

namespace engine {

class Scene;

// Parses text as a value of the field and stores it; false with a message when
// the text does not fit the field's type or a reference names nothing (the
// field keeps its value). Pictures and sounds are found in assetsDir.
bool setFieldFromText(Scene& scene, Component& component, const FieldInfo& field, std::string_view text,
                      std::string& error, std::string_view assetsDir = {});

// The field's value in the same notation (objects by path, "null" when empty;
// a string as it is, quoted only when it begins with a quote itself).
std::string fieldToText(const Component& component, const FieldInfo& field);

}  // namespace engine
