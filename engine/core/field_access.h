#pragma once
// Type-erased work on registered fields: copying a field from one component to
// another and pointing references into a copied tree at the copy.

#include <unordered_map>

#include "engine/core/registry.h"

namespace engine {

class Object;

void copyField(const FieldInfo& field, const Component& from, Component& to);

// Replaces references to objects of the map's keys by the mapped objects;
// bound methods and component references move to the same class on the copy.
using ObjectMap = std::unordered_map<const Object*, Object*>;
void remapField(const FieldInfo& field, Component& component, const ObjectMap& map);

}  // namespace engine
