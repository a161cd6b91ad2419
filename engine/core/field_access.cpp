/*
 * Copies registered fields between components and then redirects references, both by switching on
 * the field's type tag. Copying leaves references pointing at the original objects; remapping, run
 * on the copy, moves those that point into the copied tree.
 */
#include "engine/core/field_access.h"

#include "engine/core/object.h"

namespace engine {

namespace {

// V must be the exact type the field is stored as, since the tag alone picks it.
template <class V>
void copyAs(const FieldInfo& f, const Component& from, Component& to) {
  f.of<V>(to) = f.of<V>(from);
}

// With a map of A to A2, a reference to A becomes A2, while one to an object outside the map stays
// as it is.
ObjectRef remapped(const ObjectRef& ref, const ObjectMap& map) {
  const auto it = map.find(ref.get());
  return it == map.end() ? ref : ObjectRef(it->second);
}

AnyComponentRef remapped(const AnyComponentRef& ref, const ObjectMap& map) {
  Component* target = ref.getAny();
  if (!target) return ref;
  const auto it = map.find(&target->object());
  if (it == map.end()) return ref;
  // Looks up the target's class on the mapped object, so that object must have its components
  // before references are remapped.
  return AnyComponentRef(it->second->getComponent(target->classInfo()));
}

}  // namespace

// Pictures, sounds and materials are shared pointers, so the copy refers to the same material as
// the original, not to a new one.
void copyField(const FieldInfo& f, const Component& from, Component& to) {
  switch (f.type) {
    case FieldType::Bool: return copyAs<bool>(f, from, to);
    case FieldType::Int: return copyAs<int>(f, from, to);
    case FieldType::Float: return copyAs<float>(f, from, to);
    case FieldType::String: return copyAs<std::string>(f, from, to);
    case FieldType::Vec2: return copyAs<Vec2>(f, from, to);
    case FieldType::Vec3: return copyAs<Vec3>(f, from, to);
    case FieldType::Color: return copyAs<Color>(f, from, to);
    // The enum's own type is not known here, so its value passes through the field's accessors.
    case FieldType::Enum: return f.setEnum(to, f.getEnum(from));
    case FieldType::Object: return copyAs<ObjectRef>(f, from, to);
    case FieldType::Component: return copyAs<AnyComponentRef>(f, from, to);
    case FieldType::Material: return copyAs<MaterialRef>(f, from, to);
    case FieldType::Picture: return copyAs<PictureRef>(f, from, to);
    case FieldType::Sound: return copyAs<SoundRef>(f, from, to);
    case FieldType::Bindings: return copyAs<Bindings>(f, from, to);
    case FieldType::IntList: return copyAs<std::vector<int>>(f, from, to);
    case FieldType::FloatList: return copyAs<std::vector<float>>(f, from, to);
    case FieldType::StringList: return copyAs<std::vector<std::string>>(f, from, to);
    case FieldType::Vec2List: return copyAs<std::vector<Vec2>>(f, from, to);
    case FieldType::Vec3List: return copyAs<std::vector<Vec3>>(f, from, to);
    case FieldType::ObjectList: return copyAs<std::vector<ObjectRef>>(f, from, to);
    case FieldType::MaterialList: return copyAs<std::vector<MaterialRef>>(f, from, to);
    case FieldType::PictureList: return copyAs<std::vector<PictureRef>>(f, from, to);
    case FieldType::SoundList: return copyAs<std::vector<SoundRef>>(f, from, to);
  }
}

// Changes c in place, so pass the copy: given the original, it would turn the original's
// references towards the copy.
void remapField(const FieldInfo& f, Component& c, const ObjectMap& map) {
  switch (f.type) {
    case FieldType::Object: {
      auto& ref = f.of<ObjectRef>(c);
      ref = remapped(ref, map);
      return;
    }
    case FieldType::ObjectList:
      for (auto& ref : f.of<std::vector<ObjectRef>>(c)) ref = remapped(ref, map);
      return;
    case FieldType::Component: {
      auto& ref = f.of<AnyComponentRef>(c);
      ref = remapped(ref, map);
      return;
    }
    case FieldType::Bindings:
      // Only the target moves. The method and argument stay valid because the new target is looked
      // up by the same class.
      for (auto& b : f.of<Bindings>(c)) b.target = remapped(b.target, map);
      return;
    // The other types hold no object or component references, so the copied value is already
    // right.
    default: return;
  }
}

}  // namespace engine
