#pragma once
// Fields of components that other subsystems provide (the inventory, the
// pickable items, the locks), read and written by their registered names.
// Each lookup is null when the component or a field of that type is absent,
// and the caller then skips its step, so a scene without them still runs.

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {
class Object;
}

namespace game {

// The first component on object registered under className.
engine::Component* findComponentNamed(const engine::Object& object, std::string_view className);
engine::Component* findComponentNamed(const engine::ObjectRef& object, std::string_view className);

std::string* stringField(engine::Component* component, std::string_view field);
int* intField(engine::Component* component, std::string_view field);
engine::Vec3* vec3Field(engine::Component* component, std::string_view field);

// A string field's value, or fallback when it cannot be read.
std::string readString(engine::Component* component, std::string_view field, std::string_view fallback = "");

}  // namespace game
