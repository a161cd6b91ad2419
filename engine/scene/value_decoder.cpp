/*
 * Turns YAML nodes into typed values and writes them into component fields. decodeField picks the
 * C++ type from the field's tag, and store decodes into a temporary through the matching read
 * overload, so the field changes just on success. The list overload calls the element overloads,
 * and references go through names_, which lets the caller decide what a name means. A failed read
 * reports through fail or MapReader and returns false, which the callers pass up.
 */
#include "engine/scene/value_decoder.h"

#include "engine/core/object.h"

namespace engine::scenefile {

namespace {

// An empty reference: nothing written, null, or "".
bool isEmptyReference(const YamlNode& node) { return node.isNull() || (node.isScalar() && node.scalar().empty()); }

// -1 stands for no hex digit; readHexColor tests for it before it does arithmetic with the result.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

bool ValueDecoder::decodeField(const YamlNode& node, Component& c, const FieldInfo& f) {
  // Each case must name the C++ type that the field really holds, since the tag alone decides what
  // of<> is asked for. A type without a case ends at the fail below the switch.
  switch (f.type) {
    case FieldType::Bool: return store(node, f.of<bool>(c));
    case FieldType::Int: return store(node, f.of<int>(c));
    case FieldType::Float: return store(node, f.of<float>(c));
    case FieldType::String: return store(node, f.of<std::string>(c));
    case FieldType::Vec2: return store(node, f.of<Vec2>(c));
    case FieldType::Vec3: return store(node, f.of<Vec3>(c));
    case FieldType::Color: return store(node, f.of<Color>(c));
    case FieldType::Object: return store(node, f.of<ObjectRef>(c));
    case FieldType::Material: return store(node, f.of<MaterialRef>(c));
    case FieldType::Picture: return store(node, f.of<PictureRef>(c));
    case FieldType::Sound: return store(node, f.of<SoundRef>(c));
    case FieldType::Bindings: return store(node, f.of<Bindings>(c));
    case FieldType::IntList: return store(node, f.of<std::vector<int>>(c));
    case FieldType::FloatList: return store(node, f.of<std::vector<float>>(c));
    case FieldType::StringList: return store(node, f.of<std::vector<std::string>>(c));
    case FieldType::Vec2List: return store(node, f.of<std::vector<Vec2>>(c));
    case FieldType::Vec3List: return store(node, f.of<std::vector<Vec3>>(c));
    case FieldType::ObjectList: return store(node, f.of<std::vector<ObjectRef>>(c));
    case FieldType::MaterialList: return store(node, f.of<std::vector<MaterialRef>>(c));
    case FieldType::PictureList: return store(node, f.of<std::vector<PictureRef>>(c));
    case FieldType::SoundList: return store(node, f.of<std::vector<SoundRef>>(c));
    case FieldType::Enum: {
      int value = 0;
      // Enum fields are written through a setter taking an int, so a field without one is refused
      // before its node is read.
      if (!f.setEnum) return fail(node, "the field cannot be set");
      if (!readEnum(node, f.enumNames, value)) return false;
      f.setEnum(c, value);
      return true;
    }
    case FieldType::Component: {
      // A component reference needs the wanted class from f.refType, which the read overloads have
      // no parameter for, so it bypasses store but still fills a local first.
      AnyComponentRef ref;
      if (!readComponent(node, f.refType, ref)) return false;
      f.of<AnyComponentRef>(c) = ref;
      return true;
    }
  }
  return fail(node, "the field cannot be set");
}

template <class V>
bool ValueDecoder::store(const YamlNode& node, V& target) {
  // A read may have filled part of its output by the time it fails, as with the list [1, x], so
  // the half-made value stays here and target keeps its old content.
  V value{};
  if (!read(node, value)) return false;
  target = std::move(value);
  return true;
}

// Returns false so that a caller can report and leave in one statement.
bool ValueDecoder::fail(const YamlNode& node, const std::string& message) {
  report_(lineOf(node), message);
  return false;
}

bool ValueDecoder::readScalar(const YamlNode& node, std::string_view expected, std::string& out) {
  if (!node.isScalar()) return fail(node, "expected " + std::string(expected) + ", got " + describeNode(node));
  out = node.scalar();
  return true;
}

// Quotes make no difference here: a quoted "true" is a scalar as well and is taken as true. A null
// node is no scalar and is refused.
bool ValueDecoder::read(const YamlNode& node, bool& out) {
  const std::optional<bool> value = node.isScalar() ? parseBool(node.scalar()) : std::nullopt;
  if (!value) return fail(node, "expected true or false, got " + describeNode(node));
  out = *value;
  return true;
}

bool ValueDecoder::read(const YamlNode& node, int& out) {
  const std::optional<int> value = node.isScalar() ? parseInt(node.scalar()) : std::nullopt;
  if (!value) return fail(node, "expected an integer, got " + describeNode(node));
  out = *value;
  return true;
}

bool ValueDecoder::read(const YamlNode& node, float& out) {
  const std::optional<float> value = node.isScalar() ? parseFloat(node.scalar()) : std::nullopt;
  if (!value) return fail(node, "expected a number, got " + describeNode(node));
  out = *value;
  return true;
}

bool ValueDecoder::read(const YamlNode& node, std::string& out) {
  // Null means empty text, so a field written as ~ or with no value becomes "". The words null and
  // ~ have to be quoted to be read as text.
  if (node.isNull()) {
    out.clear();
    return true;
  }
  return readScalar(node, "text", out);
}

// out must have room for count floats. The length is checked before an element is touched, so
// node[i] stays in range.
bool ValueDecoder::readNumbers(const YamlNode& node, float* out, std::size_t count, std::string_view expected) {
  if (!node.isSequence() || node.size() != count)
    return fail(node, "expected " + std::string(expected) + ", got " + describeNode(node));
  bool ok = true;
  // read stands left of && so that it runs even after a failure: [x, 2, y] gets a report for both
  // x and y.
  for (std::size_t i = 0; i < count; ++i) ok = read(node[i], out[i]) && ok;
  return ok;
}

bool ValueDecoder::read(const YamlNode& node, Vec2& out) {
  float v[2] = {};
  if (!readNumbers(node, v, 2, "a list of 2 numbers")) return false;
  out = Vec2(v[0], v[1]);
  return true;
}

bool ValueDecoder::read(const YamlNode& node, Vec3& out) {
  float v[3] = {};
  if (!readNumbers(node, v, 3, "a list of 3 numbers")) return false;
  out = Vec3(v[0], v[1], v[2]);
  return true;
}

bool ValueDecoder::read(const YamlNode& node, Color& out) {
  if (node.isScalar()) return readHexColor(node, out);
  float v[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  // Three elements leave alpha at the 1 set above. Everything else, a map included, is held to
  // four, so that a wrong shape fails in readNumbers with the message for colours.
  const std::size_t count = node.isSequence() && node.size() == 3 ? 3 : 4;
  if (!readNumbers(node, v, count, "a colour [r, g, b, a] or \"#RRGGBBAA\"")) return false;
  out = Color(v[0], v[1], v[2], v[3]);
  return true;
}

bool ValueDecoder::readHexColor(const YamlNode& node, Color& out) {
  const std::string_view text = node.scalar();
  // Both allowed lengths are odd, one # and whole pairs of digits, so text[2 + 2 * i] below stays
  // in range.
  const bool shaped = (text.size() == 7 || text.size() == 9) && text.front() == '#';
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  // For #FF8000 the loop runs for i = 0, 1, 2 and gives 255/255 = 1, 128/255 = about 0.502 and 0;
  // i = 3 would start at index 7, the size, so alpha stays 1. Nine characters add one more round,
  // which sets alpha.
  for (std::size_t i = 0; shaped && 1 + 2 * i < text.size(); ++i) {
    const int high = hexDigit(text[1 + 2 * i]);
    const int low = hexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0)
      return fail(node, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + describeNode(node));
    channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  if (!shaped) return fail(node, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + describeNode(node));
  out = Color(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

// Accepts three forms: an empty reference gives null and succeeds, a map {template: Name} gives
// the root object of a template, and other text is looked up as a path or id.
bool ValueDecoder::read(const YamlNode& node, ObjectRef& out) {
  if (isEmptyReference(node)) {
    out = nullptr;
    return true;
  }
  if (node.isMap()) {
    MapReader map(node, report_);
    const YamlNode* name = map.take("template");
    // take must come first, or template itself would count as unknown. Unknown keys are reported
    // before a missing name is, so {templat: A} yields both messages.
    const bool clean = map.clean() && map.reportUnknown("in a template reference");
    std::string templateName;
    if (!name) return fail(node, "expected {template: Name}");
    if (!readScalar(*name, "a template name", templateName) || !clean) return false;
    Object* root = names_.templateRoot(templateName);
    if (!root) return fail(*name, "no template " + inQuotes(templateName));
    out = root;
    return true;
  }
  std::string ref;
  if (!readScalar(node, "an object path, id or {template: Name}", ref)) return false;
  Object* object = names_.object(ref);
  if (!object) {
    // ref has at least one character here, because empty scalars were answered above.
    const bool isPath = ref.front() == '/';
    return fail(node, (isPath ? "no object at " : "no object with id ") + inQuotes(ref));
  }
  out = object;
  return true;
}

// find returns the reference, or null with why set, and why ends the message. An empty node gives
// null and succeeds without calling find.
template <class Ref, class Find>
bool ValueDecoder::readNamed(const YamlNode& node, Ref& out, std::string_view what, Find find) {
  if (isEmptyReference(node)) {
    out = nullptr;
    return true;
  }
  std::string name;
  std::string why;
  if (!readScalar(node, "the name of a " + std::string(what), name)) return false;
  out = find(name, why);
  if (!out) return fail(node, std::string(what) + " " + inQuotes(name) + ": " + why);
  return true;
}

bool ValueDecoder::read(const YamlNode& node, MaterialRef& out) {
  return readNamed(node, out, "material", [this](const std::string& name, std::string& why) {
    MaterialRef found = names_.material(name);
    // ValueNames::material gives no reason of its own, so one is supplied here.
    if (!found) why = "no material of that name in the scene";
    return found;
  });
}

bool ValueDecoder::read(const YamlNode& node, PictureRef& out) {
  return readNamed(node, out, "picture",
                   [this](const std::string& name, std::string& why) { return names_.picture(name, why); });
}

bool ValueDecoder::read(const YamlNode& node, SoundRef& out) {
  return readNamed(node, out, "sound",
                   [this](const std::string& name, std::string& why) { return names_.sound(name, why); });
}

// Works in stages: the map's keys, the names as text, the class and its method in the registry,
// the argument, then the component on the target object. out is assigned at the very end, so a
// failure leaves it alone.
bool ValueDecoder::read(const YamlNode& node, MethodBinding& out) {
  if (!node.isMap()) return fail(node, "expected a binding {target, type, method, arg}, got " + describeNode(node));
  MapReader map(node, report_);
  const YamlNode* target = map.take("target");
  const YamlNode* type = map.take("type");
  const YamlNode* method = map.take("method");
  const YamlNode* arg = map.take("arg");
  if (!map.clean() || !map.reportUnknown("in a binding")) return false;
  if (!target || !type || !method) return fail(node, "a binding needs target, type and method");

  ObjectRef object;
  std::string className;
  std::string methodName;
  // A bad target does not end the read at once: type, method and argument are still looked at, so
  // that a problem there can be reported in the same pass.
  const bool named = read(*target, object);
  if (!readScalar(*type, "a component class name", className) || !readScalar(*method, "a method name", methodName))
    return false;
  const ClassInfo* info = registry().find(className);
  if (!info) return fail(*type, "unknown component class " + inQuotes(className));
  const MethodInfo* bound = info->method(methodName);
  if (!bound) return fail(*method, "no method " + inQuotes(methodName) + " on " + className);
  MethodArg value;
  if (!readArg(arg, node, *bound, value) || !named) return false;
  // An empty target decodes to null without a failure, but a binding needs an object to find its
  // component on.
  if (!object) return fail(*target, "a binding needs a target object");
  Component* component = object->getComponent(*info);
  if (!component) return fail(*target, "object " + object->path() + " has no " + className);
  out = MethodBinding{AnyComponentRef(component), bound, std::move(value)};
  return true;
}

bool ValueDecoder::readArg(const YamlNode* node, const YamlNode& binding, const MethodInfo& method, MethodArg& out) {
  // Indexed by ArgKind, so the texts must stand in the order of its values.
  static constexpr const char* kNeeds[] = {"no argument", "an integer argument", "a number argument",
                                           "a text argument"};
  const bool wantsArg = method.arg != ArgKind::None;
  // Refuses both mismatches: an unwanted argument is reported at the argument, a missing one at
  // the binding, as there is no node of its own. A bare "arg:" counts as given, being a null node
  // and not a null pointer.
  if (wantsArg != (node != nullptr)) {
    const YamlNode& at = node ? *node : binding;
    return fail(at, method.name + " takes " + kNeeds[static_cast<int>(method.arg)]);
  }
  switch (method.arg) {
    case ArgKind::None: out = std::monostate{}; return true;
    // emplace makes the variant hold the type the method takes before the value is read into it,
    // so 3 written for a Float method is stored as a float.
    case ArgKind::Int: return read(*node, out.emplace<int>());
    case ArgKind::Float: return read(*node, out.emplace<float>());
    case ArgKind::String: return read(*node, out.emplace<std::string>());
  }
  return false;
}

template <class V>
bool ValueDecoder::read(const YamlNode& node, std::vector<V>& out) {
  out.clear();
  if (node.isNull()) return true;
  if (!node.isSequence()) return fail(node, "expected a list, got " + describeNode(node));
  bool ok = true;
  out.resize(node.size());
  std::size_t i = 0;
  // Goes on past a bad element so that later ones are reported too. The bad element's slot stays
  // in the list, and the false result tells the caller to discard it all.
  for (const YamlNode& element : node.items()) ok = read(element, out[i++]) && ok;
  return ok;
}

// The value is the position of the name in names: with {Off, On}, On gives 1. The match is exact,
// case included, and the first of two equal names wins.
bool ValueDecoder::readEnum(const YamlNode& node, const std::vector<std::string>& names, int& out) {
  if (node.isScalar()) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (names[i] != node.scalar()) continue;
      out = static_cast<int>(i);
      return true;
    }
  }
  return fail(node, "expected one of " + joined(names) + "; got " + describeNode(node));
}

// The node is written like an object reference, and the result is the component of class type on
// that object. An empty reference gives null and succeeds before the registry is asked.
bool ValueDecoder::readComponent(const YamlNode& node, std::type_index type, AnyComponentRef& out) {
  ObjectRef object;
  if (!read(node, object)) return false;
  if (!object) {
    out = nullptr;
    return true;
  }
  const ClassInfo* info = registry().find(type);
  if (!info) return fail(node, "the field names a component class that is not registered");
  Component* component = object->getComponent(*info);
  if (!component) return fail(node, "object " + object->path() + " has no " + info->name);
  out = AnyComponentRef(component);
  return true;
}

// The list template is defined in this .cpp, so code elsewhere can link only against the element
// types instantiated here; a new one needs its own line.
template bool ValueDecoder::read(const YamlNode&, std::vector<int>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<float>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<std::string>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<Vec2>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<Vec3>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<ObjectRef>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<MaterialRef>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<PictureRef>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<SoundRef>&);
template bool ValueDecoder::read(const YamlNode&, std::vector<MethodBinding>&);

}  // namespace engine::scenefile
