/*
 * Converts one component field between its stored value and text. Reading goes through the YAML
 * reader and the value decoder, with LiveNames resolving references in the running scene; a string
 * field without a leading quote skips both. Writing picks a case by field type and builds lists,
 * vectors and bindings from the scalar text overloads. The two directions depend on each other:
 * the quoting rules and the "[n]" path steps exist in the output so that the reader gets back the
 * same value, and a change to one side needs a look at the other.
 */
#include "engine/scene/field_codec.h"

#include <charconv>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/graphics/material.h"
#include "engine/scene/asset_folder.h"
#include "engine/scene/value_decoder.h"

namespace engine {

namespace {

// Names in field text, resolved in the live scene.
class LiveNames : public scenefile::ValueNames {
 public:
  // setFieldFromText makes one of these for each text it parses, so the folder's cache lasts for
  // one value, such as a list that names the same picture twice.
  LiveNames(Scene& scene, std::string_view assetsDir) : scene_(scene), assets_(std::string(assetsDir)) {}

  // A leading slash means a path from the roots; anything else, the empty text included, is looked
  // up as an id.
  Object* object(std::string_view ref) override {
    return !ref.empty() && ref.front() == '/' ? scene_.findByPath(ref) : scene_.findById(ref);
  }
  Object* templateRoot(std::string_view name) override {
    const auto it = scene_.templates().find(name);
    return it == scene_.templates().end() ? nullptr : it->second.get();
  }
  MaterialRef material(std::string_view name) override { return scene_.findMaterial(name); }
  PictureRef picture(std::string_view name, std::string& why) override { return assets_.picture(name, why); }
  SoundRef sound(std::string_view name, std::string& why) override { return assets_.sound(name, why); }

 private:
  Scene& scene_;
  scenefile::AssetFolder assets_;
};

// Both directions of a string field decide by this one test, so a string is written quoted exactly
// when its raw form would be taken for a quoted scalar.
bool startsWithQuote(std::string_view text) { return !text.empty() && (text.front() == '"' || text.front() == '\''); }

// to_chars without a format gives the shortest digits that read back as the same float, whatever
// the locale: 0.1f becomes "0.1", not "0.100000001".
std::string numberText(float value) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Whether text reads back as the same plain YAML scalar, also inside a list.
bool readsPlain(std::string_view text) {
  // Unquoted, these would read as no value instead of as a string.
  if (text.empty() || text == "null" || text == "Null" || text == "NULL" || text == "~") return false;
  // A blank or a YAML indicator in front forces quotes, even where the text might pass without
  // them: the string "-5" is written quoted.
  if (std::string_view(" \t-?:,[]{}#&*!|>'\"%@`").find(text.front()) != std::string_view::npos) return false;
  // Trailing blanks would be trimmed, and a trailing colon would turn the text into a map key.
  if (text.back() == ' ' || text.back() == '\t' || text.back() == ':') return false;
  // The brackets and the comma matter because the same text is placed inside lists: an unquoted
  // "a,b" would come back as two elements.
  if (text.find_first_of(",[]{}#\"") != std::string_view::npos || text.find(": ") != std::string_view::npos)
    return false;
  // The unsigned type lets UTF-8 bytes from 0x80 up pass; as negative chars they would count as
  // control characters.
  for (const unsigned char c : text)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}

// Plain when it reads back unchanged, else double-quoted.
std::string yamlText(std::string_view text) {
  if (readsPlain(text)) return std::string(text);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  // Unsigned again, since c >> 4 of a negative char would index before the start of kHex. A
  // newline comes out as \x0a, and UTF-8 bytes are copied as they are.
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Which of the siblings of its name the object is, counting from 0.
std::size_t indexAmongEqualNames(const Object& object) {
  const Object* parent = object.parent();
  // The root of a detached tree, such as a template, has no siblings to count.
  if (!parent && !object.scene()) return 0;
  const auto& siblings = parent ? parent->children() : object.scene()->roots();
  std::size_t index = 0;
  // Counts the equal names ahead of the object: of three siblings named Box, the last gets 2.
  for (const auto& sibling : siblings) {
    if (sibling.get() == &object) return index;
    if (sibling->name() == object.name()) ++index;
  }
  return 0;
}

// The path from the roots, with "[n]" on every step past the first of its name,
// so that it leads back to this very object.
std::string referencePath(const Object& object) {
  // The ancestors are written first by recursion, so the second Box below Rooms gives
  // "/Rooms/Box[1]".
  std::string out = object.parent() ? referencePath(*object.parent()) : std::string();
  out += '/';
  out += object.name();
  if (const std::size_t index = indexAmongEqualNames(object); index > 0) out += "[" + std::to_string(index) + "]";
  return out;
}

std::string objectText(const Object* object, const Component& owner) {
  if (!object) return "null";
  // The scene comes from the component that holds the reference, because a template root belongs
  // to no scene itself. Only the root of a template is matched; an object further down in one
  // falls through to the path form.
  const Scene* scene = owner.object().scene();
  if (!object->scene() && scene) {
    for (const auto& [name, root] : scene->templates())
      if (root.get() == object) return "{template: " + yamlText(name) + "}";
  }
  return yamlText(referencePath(*object));
}

// The overloads share one signature so that the list template can call them for its elements; the
// owner matters where an object reference is written, which needs the scene's templates.
std::string text(bool v, const Component&) { return v ? "true" : "false"; }
std::string text(int v, const Component&) { return std::to_string(v); }
std::string text(float v, const Component&) { return numberText(v); }
std::string text(const std::string& v, const Component&) { return yamlText(v); }
std::string text(const ObjectRef& v, const Component& owner) { return objectText(v.get(), owner); }
std::string text(const MaterialRef& v, const Component&) { return v ? yamlText(v->name) : "null"; }
std::string text(const PictureRef& v, const Component&) { return v ? yamlText(v->name) : "null"; }
std::string text(const SoundRef& v, const Component&) { return v ? yamlText(v->name) : "null"; }

template <int N>
std::string text(const glm::vec<N, float>& v, const Component&) {
  std::string out = "[";
  for (int i = 0; i < N; ++i) out += (i ? ", " : "") + numberText(v[i]);
  return out + "]";
}

// The target is written as its object plus the class name in type. A missing target becomes null
// without a type, and arg appears only when the variant holds an int, a float or a string.
std::string text(const MethodBinding& b, const Component& owner) {
  const Component* target = b.target.getAny();
  std::string out = "{target: " + objectText(target ? &target->object() : nullptr, owner);
  if (target) out += ", type: " + target->classInfo().name;
  if (b.method) out += ", method: " + b.method->name;
  if (const int* i = std::get_if<int>(&b.arg)) out += ", arg: " + std::to_string(*i);
  if (const float* f = std::get_if<float>(&b.arg)) out += ", arg: " + numberText(*f);
  if (const std::string* s = std::get_if<std::string>(&b.arg)) out += ", arg: " + yamlText(*s);
  return out + "}";
}

// Finds only the text overloads declared above it, so a new element type needs its overload placed
// before this template.
template <class V>
std::string text(const std::vector<V>& list, const Component& owner) {
  std::string out = "[";
  for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + text(list[i], owner);
  return out + "]";
}

template <class V>
std::string fieldText(const Component& c, const FieldInfo& f) {
  return text(f.of<V>(c), c);
}

// As it is, unless a leading quote would make it read as a quoted string.
std::string stringFieldText(const std::string& s) { return startsWithQuote(s) ? yamlText(s) : s; }

// A value without a name, negative or past the list, is written as its number: with three names, 1
// gives the second name and 7 gives "7".
std::string enumText(const Component& c, const FieldInfo& f) {
  const int value = f.getEnum ? f.getEnum(c) : 0;
  const bool named = value >= 0 && static_cast<std::size_t>(value) < f.enumNames.size();
  return named ? f.enumNames[static_cast<std::size_t>(value)] : std::to_string(value);
}

// Only the object is written, so the text does not tell which of its components is meant.
std::string componentText(const Component& c, const FieldInfo& f) {
  const Component* target = f.of<AnyComponentRef>(c).getAny();
  return objectText(target ? &target->object() : nullptr, c);
}

}  // namespace

bool setFieldFromText(Scene& scene, Component& component, const FieldInfo& field, std::string_view text,
                      std::string& error, std::string_view assetsDir) {
  // The raw text is stored without parsing, so a string such as "a: b" or "[x" needs no quotes
  // here.
  if (field.type == FieldType::String && !startsWithQuote(text)) {
    field.of<std::string>(component) = std::string(text);
    return true;
  }
  long unlimited = std::numeric_limits<long>::max();  // the runner's own text
  scenefile::YamlError yamlError;
  const std::optional<scenefile::YamlDocument> document = scenefile::readYaml(text, unlimited, yamlError);
  if (!document) {
    error = "not a value: " + yamlError.message;
    return false;
  }
  LiveNames names(scene, assetsDir);
  std::string first;
  // Keeps the first message, as later ones may only follow from it, and drops the line number,
  // which says little about a single value.
  scenefile::ValueDecoder decoder(names, [&](int, const std::string& message) {
    if (first.empty()) first = message;
  });
  // A message counts as failure even when decodeField returns true.
  if (decoder.decodeField(document->root(), component, field) && first.empty()) return true;
  error = first.empty() ? std::string("the text does not fit the field") : first;
  return false;
}

std::string fieldToText(const Component& c, const FieldInfo& f) {
  switch (f.type) {
    case FieldType::Bool: return fieldText<bool>(c, f);
    case FieldType::Int: return fieldText<int>(c, f);
    case FieldType::Float: return fieldText<float>(c, f);
    // A string field on its own stays raw, whereas the elements of a StringList go through
    // yamlText, because a comma or bracket in one would break the list.
    case FieldType::String: return stringFieldText(f.of<std::string>(c));
    case FieldType::Vec2: return fieldText<Vec2>(c, f);
    case FieldType::Vec3: return fieldText<Vec3>(c, f);
    case FieldType::Color: return fieldText<Color>(c, f);
    case FieldType::Enum: return enumText(c, f);
    case FieldType::Object: return fieldText<ObjectRef>(c, f);
    case FieldType::Component: return componentText(c, f);
    case FieldType::Material: return fieldText<MaterialRef>(c, f);
    case FieldType::Picture: return fieldText<PictureRef>(c, f);
    case FieldType::Sound: return fieldText<SoundRef>(c, f);
    case FieldType::Bindings: return fieldText<Bindings>(c, f);
    case FieldType::IntList: return fieldText<std::vector<int>>(c, f);
    case FieldType::FloatList: return fieldText<std::vector<float>>(c, f);
    case FieldType::StringList: return fieldText<std::vector<std::string>>(c, f);
    case FieldType::Vec2List: return fieldText<std::vector<Vec2>>(c, f);
    case FieldType::Vec3List: return fieldText<std::vector<Vec3>>(c, f);
    case FieldType::ObjectList: return fieldText<std::vector<ObjectRef>>(c, f);
    case FieldType::MaterialList: return fieldText<std::vector<MaterialRef>>(c, f);
    case FieldType::PictureList: return fieldText<std::vector<PictureRef>>(c, f);
    case FieldType::SoundList: return fieldText<std::vector<SoundRef>>(c, f);
  }
  // Reached only by a type without a case above; leaving out a default lets the compiler warn
  // about a missing enumerator.
  return "null";
}

}  // namespace engine
