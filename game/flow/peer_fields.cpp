/*
 * Finds a component by its registered class name and gives pointers to its fields through the
 * engine's class descriptions, so a caller needs no header of that class. The typed accessors
 * share one lookup, which compares the declared type before giving out a pointer.
 */
#include "game/flow/peer_fields.h"

#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace game {

namespace {

// V and type must name the same type, since only type is checked before of<V> is used. The result
// points into the component, so writing through it changes the component.
template <class V>
V* typedField(engine::Component* component, std::string_view name, engine::FieldType type) {
  if (!component) return nullptr;
  const engine::FieldInfo* field = component->classInfo().field(name);
  if (!field || field->type != type) return nullptr;
  return &field->of<V>(*component);
}

}  // namespace

engine::Component* findComponentNamed(const engine::Object& object, std::string_view className) {
  for (const auto& component : object.components())
    if (component->classInfo().name == className) return component.get();
  return nullptr;
}

engine::Component* findComponentNamed(const engine::ObjectRef& object, std::string_view className) {
  return object ? findComponentNamed(*object, className) : nullptr;
}

std::string* stringField(engine::Component* component, std::string_view field) {
  return typedField<std::string>(component, field, engine::FieldType::String);
}

int* intField(engine::Component* component, std::string_view field) {
  return typedField<int>(component, field, engine::FieldType::Int);
}

engine::Vec3* vec3Field(engine::Component* component, std::string_view field) {
  return typedField<engine::Vec3>(component, field, engine::FieldType::Vec3);
}

std::string readString(engine::Component* component, std::string_view field, std::string_view fallback) {
  const std::string* value = stringField(component, field);
  return value ? *value : std::string(fallback);
}

}  // namespace game
