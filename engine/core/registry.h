#pragma once
// The component registry: every component class declares its scene-data fields
// under the names the scene files use and the methods that taps, button clicks
// and delayed calls may call by name. The scene loader, the bindings, the
// delayed calls, instantiation and the runner's inspector all go through it.

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class Component;
struct MethodInfo;

using Color = glm::vec4;

// The argument a binding passes to its method (none, an integer, a float or a string).
using MethodArg = std::variant<std::monostate, int, float, std::string>;
enum class ArgKind { None, Int, Float, String };

struct MethodBinding {
  AnyComponentRef target;
  const MethodInfo* method = nullptr;
  MethodArg arg;
};
using Bindings = std::vector<MethodBinding>;

// clang-format off
enum class FieldType {
  Bool, Int, Float, String, Vec2, Vec3, Color, Enum,
  Object, Component, Material, Picture, Sound, Bindings,
  IntList, FloatList, StringList, Vec2List, Vec3List, ObjectList, MaterialList, PictureList, SoundList,
};
// clang-format on
std::string_view fieldTypeName(FieldType type);

struct FieldInfo {
  std::string name;
  FieldType type;
  std::type_index refType = typeid(void);    // component class of a Component field
  std::vector<std::string> enumNames;        // names of an Enum field's values 0, 1, ...
  std::function<void*(Component&)> address;  // of the member; Enum fields use the two below
  std::function<int(const Component&)> getEnum;
  std::function<void(Component&, int)> setEnum;

  // clang-format off
  template <class V>
  V& of(Component& c) const { return *static_cast<V*>(address(c)); }
  template <class V>
  const V& of(const Component& c) const { return *static_cast<const V*>(address(const_cast<Component&>(c))); }
  // clang-format on
};

// A value that fits its field's type but not the class's own rules.
struct FieldProblem {
  std::string field;
  std::string message;
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const MethodArg&)> call;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  int order = 0;  // execution order: lower runs first, then scene order
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // The class's own rules on its values, run once a scene file has set them.
  std::function<void(const Component&, std::vector<FieldProblem>&)> check;

  const FieldInfo* field(std::string_view fieldName) const;
  const MethodInfo* method(std::string_view methodName) const;
};

// clang-format off
template <class V> struct FieldTraits;
template <> struct FieldTraits<bool> { static constexpr FieldType type = FieldType::Bool; };
template <> struct FieldTraits<int> { static constexpr FieldType type = FieldType::Int; };
template <> struct FieldTraits<float> { static constexpr FieldType type = FieldType::Float; };
template <> struct FieldTraits<std::string> { static constexpr FieldType type = FieldType::String; };
template <> struct FieldTraits<Vec2> { static constexpr FieldType type = FieldType::Vec2; };
template <> struct FieldTraits<Vec3> { static constexpr FieldType type = FieldType::Vec3; };
template <> struct FieldTraits<Color> { static constexpr FieldType type = FieldType::Color; };
template <> struct FieldTraits<ObjectRef> { static constexpr FieldType type = FieldType::Object; };
template <> struct FieldTraits<MaterialRef> { static constexpr FieldType type = FieldType::Material; };
template <> struct FieldTraits<PictureRef> { static constexpr FieldType type = FieldType::Picture; };
template <> struct FieldTraits<SoundRef> { static constexpr FieldType type = FieldType::Sound; };
template <> struct FieldTraits<Bindings> { static constexpr FieldType type = FieldType::Bindings; };
template <> struct FieldTraits<std::vector<int>> { static constexpr FieldType type = FieldType::IntList; };
template <> struct FieldTraits<std::vector<float>> { static constexpr FieldType type = FieldType::FloatList; };
template <> struct FieldTraits<std::vector<std::string>> { static constexpr FieldType type = FieldType::StringList; };
template <> struct FieldTraits<std::vector<Vec2>> { static constexpr FieldType type = FieldType::Vec2List; };
template <> struct FieldTraits<std::vector<Vec3>> { static constexpr FieldType type = FieldType::Vec3List; };
template <> struct FieldTraits<std::vector<ObjectRef>> { static constexpr FieldType type = FieldType::ObjectList; };
template <> struct FieldTraits<std::vector<MaterialRef>> { static constexpr FieldType type = FieldType::MaterialList; };
template <> struct FieldTraits<std::vector<PictureRef>> { static constexpr FieldType type = FieldType::PictureList; };
template <> struct FieldTraits<std::vector<SoundRef>> { static constexpr FieldType type = FieldType::SoundList; };
// clang-format on

// Declares the fields and methods of T. A member may be declared by T or by
// one of its bases.
template <class T>
class ClassBuilder {
 public:
  using Class = T;

  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class V, class B>
  requires std::derived_from<T, B> ClassBuilder& field(std::string name, V B::*member) {
    FieldInfo f{std::move(name), FieldTraits<V>::type, typeid(void), {}, addressOf(member), {}, {}};
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class C, class B>
  requires std::derived_from<T, B> ClassBuilder& field(std::string name, ComponentRef<C> B::*member) {
    FieldInfo f{std::move(name), FieldType::Component, typeid(C), {}, addressOf(member), {}, {}};
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field of a member struct, written in the scene data like the class's own.
  template <class S, class V>
  ClassBuilder& field(std::string name, S T::*group, V S::*member) {
    auto address = [group, member](Component& c) -> void* { return &((static_cast<T&>(c).*group).*member); };
    info_.fields.push_back(FieldInfo{std::move(name), FieldTraits<V>::type, typeid(void), {}, address, {}, {}});
    return *this;
  }

  ClassBuilder& check(std::function<void(const T&, std::vector<FieldProblem>&)> rules) {
    info_.check = [rules = std::move(rules)](const Component& c, std::vector<FieldProblem>& problems) {
      rules(static_cast<const T&>(c), problems);
    };
    return *this;
  }

  // An enumeration, written by name in the scene data; names[i] is the value E(i).
  template <class E, class B>
  requires std::derived_from<T, B> ClassBuilder& enumField(std::string name, E B::*member,
                                                           std::vector<std::string> names) {
    FieldInfo f{std::move(name), FieldType::Enum, typeid(void), std::move(names), addressOf(member), {}, {}};
    f.getEnum = [member](const Component& c) { return static_cast<int>(static_cast<const T&>(c).*member); };
    f.setEnum = [member](Component& c, int v) { static_cast<T&>(c).*member = static_cast<E>(v); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class B>
  requires std::derived_from<T, B> ClassBuilder& method(std::string name, void (B::*fn)()) {
    return add(std::move(name), ArgKind::None, [fn](Component& c, const MethodArg&) { (static_cast<T&>(c).*fn)(); });
  }
  template <class B>
  requires std::derived_from<T, B> ClassBuilder& method(std::string name, void (B::*fn)(int)) {
    return add(std::move(name), ArgKind::Int, [fn](Component& c, const MethodArg& a) {
      (static_cast<T&>(c).*fn)(std::holds_alternative<int>(a) ? std::get<int>(a) : 0);
    });
  }
  template <class B>
  requires std::derived_from<T, B> ClassBuilder& method(std::string name, void (B::*fn)(float)) {
    return add(std::move(name), ArgKind::Float, [fn](Component& c, const MethodArg& a) {
      (static_cast<T&>(c).*fn)(std::holds_alternative<float>(a) ? std::get<float>(a) : 0.0f);
    });
  }
  template <class B>
  requires std::derived_from<T, B> ClassBuilder& method(std::string name, void (B::*fn)(const std::string&)) {
    return add(std::move(name), ArgKind::String, [fn](Component& c, const MethodArg& a) {
      static const std::string empty;
      (static_cast<T&>(c).*fn)(std::holds_alternative<std::string>(a) ? std::get<std::string>(a) : empty);
    });
  }

 private:
  template <class V, class B>
  static std::function<void*(Component&)> addressOf(V B::*member) {
    return [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
  }
  ClassBuilder& add(std::string name, ArgKind kind, std::function<void(Component&, const MethodArg&)> call) {
    info_.methods.push_back(MethodInfo{std::move(name), kind, std::move(call)});
    return *this;
  }

  ClassInfo& info_;
};

// The class a ClassBuilder declares.
template <class Builder>
using BuiltClass = typename std::remove_reference_t<Builder>::Class;

template <class T>
concept Describable = requires(ClassBuilder<T>& b) {
  T::describe(b);
};

class Registry {
 public:
  // Registers T under name (once; a second call returns the first entry).
  // T::describe(ClassBuilder<T>&), when present, declares its fields and methods.
  template <class T>
  ClassInfo& add(std::string name, int order = 0) {
    if (ClassInfo* existing = find(typeid(T))) return *existing;
    auto info = std::make_unique<ClassInfo>();
    info->name = std::move(name);
    info->type = typeid(T);
    info->order = order;
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if constexpr (Describable<T>) {
      ClassBuilder<T> builder(*info);
      T::describe(builder);
    }
    return insert(std::move(info));
  }

  // The entry of T, registering it under its C++ name when nobody did.
  template <class T>
  ClassInfo& ensure() {
    if (ClassInfo* existing = find(typeid(T))) return *existing;
    return add<T>(typeid(T).name());
  }

  const ClassInfo* find(std::string_view name) const;
  ClassInfo* find(std::type_index type) const;
  std::vector<const ClassInfo*> all() const;

 private:
  ClassInfo& insert(std::unique_ptr<ClassInfo> info);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::map<std::string, ClassInfo*, std::less<>> byName_;
  std::map<std::type_index, ClassInfo*> byType_;
};

// The process-wide registry of component classes.
Registry& registry();

}  // namespace engine

// A member registered under its own name, written once: ZEPH_FIELD(c, OKnum)
// is c.field("OKnum", &T::OKnum) for the ClassBuilder<T> c. Named through T,
// a member that a base declares (protected, or private to a base whose own
// describe helper registers it) is reached as well.
#define ZEPH_FIELD(builder, member) (builder).field(#member, &::engine::BuiltClass<decltype(builder)>::member)
// A member of a member struct, under the member's own name: ZEPH_GROUP_FIELD(c, params, depth).
#define ZEPH_GROUP_FIELD(builder, group, member)                            \
  (builder).field(#member, &::engine::BuiltClass<decltype(builder)>::group, \
                  &decltype(::engine::BuiltClass<decltype(builder)>::group)::member)
#define ZEPH_ENUM_FIELD(builder, member, ...) \
  (builder).enumField(#member, &::engine::BuiltClass<decltype(builder)>::member, __VA_ARGS__)
#define ZEPH_METHOD(builder, member) (builder).method(#member, &::engine::BuiltClass<decltype(builder)>::member)
