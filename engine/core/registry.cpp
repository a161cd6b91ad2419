/*
 * Stores the class descriptions and looks them up by name or by type, and finds fields and methods
 * inside one. The registry owns each entry, and both maps hold plain pointers to it. Lookups
 * return null for an unknown key, so callers test the result.
 */
#include "engine/core/registry.h"

#include <algorithm>

namespace engine {

std::string_view fieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Bool: return "boolean";
    case FieldType::Int: return "integer";
    case FieldType::Float: return "number";
    case FieldType::String: return "string";
    case FieldType::Vec2: return "vector of 2";
    case FieldType::Vec3: return "vector of 3";
    case FieldType::Color: return "colour";
    case FieldType::Enum: return "name of a choice";
    case FieldType::Object: return "object reference";
    case FieldType::Component: return "component reference";
    case FieldType::Material: return "material";
    case FieldType::Picture: return "picture";
    case FieldType::Sound: return "sound";
    case FieldType::Bindings: return "list of method bindings";
    case FieldType::IntList: return "list of integers";
    case FieldType::FloatList: return "list of numbers";
    case FieldType::StringList: return "list of strings";
    case FieldType::Vec2List: return "list of vectors of 2";
    case FieldType::Vec3List: return "list of vectors of 3";
    case FieldType::ObjectList: return "list of object references";
    case FieldType::MaterialList: return "list of materials";
    case FieldType::PictureList: return "list of pictures";
    case FieldType::SoundList: return "list of sounds";
  }
  // Reached only by a value outside the listed enumerators.
  return "value";
}

// The first match wins when a name was declared twice. The pointer leads into the vector, so
// adding fields later can make it dangle.
const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
  const auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == fieldName; });
  return it == fields.end() ? nullptr : &*it;
}

const MethodInfo* ClassInfo::method(std::string_view methodName) const {
  const auto it =
      std::find_if(methods.begin(), methods.end(), [&](const MethodInfo& m) { return m.name == methodName; });
  return it == methods.end() ? nullptr : &*it;
}

// The map's transparent comparison takes the string_view as it is, without building a string.
const ClassInfo* Registry::find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

ClassInfo* Registry::find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

// Lists the classes in the order they were registered, unlike the sorted maps.
std::vector<const ClassInfo*> Registry::all() const {
  std::vector<const ClassInfo*> out;
  for (const auto& c : classes_) out.push_back(c.get());
  return out;
}

ClassInfo& Registry::insert(std::unique_ptr<ClassInfo> info) {
  ClassInfo& ref = *info;
  // A second class under the same name takes over the name lookup; the earlier one is still found
  // by type. The type key is new here, as add() returns an existing entry before it inserts.
  byName_[ref.name] = &ref;
  byType_[ref.type] = &ref;
  // Moving the unique_ptr leaves the ClassInfo where it is, so the map pointers and the returned
  // reference stay valid as the vector grows.
  classes_.push_back(std::move(info));
  return ref;
}

Registry& registry() {
  // Built on first use, so code that runs during static initialisation can already register
  // classes.
  static Registry instance;
  return instance;
}

}  // namespace engine
