#pragma once
// Field values from YAML nodes: the one conversion that scene files and the
// runner's field text share. Names inside values (objects, templates,
// materials, pictures, sounds) are resolved through ValueNames, so the loader
// and a live scene can answer them each in their own way.

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/registry.h"
#include "engine/scene/yaml_reading.h"

namespace engine::scenefile {

class ValueNames {
 public:
  virtual ~ValueNames() = default;
  // "/A/B" by path, otherwise an id; nullptr when it names nothing.
  virtual Object* object(std::string_view ref) = 0;
  virtual Object* templateRoot(std::string_view name) = 0;
  virtual MaterialRef material(std::string_view name) = 0;
  // The asset, or nullptr with why set.
  virtual PictureRef picture(std::string_view name, std::string& why) = 0;
  virtual SoundRef sound(std::string_view name, std::string& why) = 0;
};

class ValueDecoder {
 public:
  ValueDecoder(ValueNames& names, LineReport report) : names_(names), report_(std::move(report)) {}

  // Stores the node's value in the field; leaves it as it was and reports when
  // the node does not fit.
  bool decodeField(const YamlNode& node, Component& component, const FieldInfo& field);

  bool read(const YamlNode& node, bool& out);
  bool read(const YamlNode& node, int& out);
  bool read(const YamlNode& node, float& out);
  bool read(const YamlNode& node, std::string& out);
  bool read(const YamlNode& node, Vec2& out);
  bool read(const YamlNode& node, Vec3& out);
  bool read(const YamlNode& node, Color& out);
  bool read(const YamlNode& node, ObjectRef& out);
  bool read(const YamlNode& node, MaterialRef& out);
  bool read(const YamlNode& node, PictureRef& out);
  bool read(const YamlNode& node, SoundRef& out);
  bool read(const YamlNode& node, MethodBinding& out);
  template <class V>
  bool read(const YamlNode& node, std::vector<V>& out);

  bool readEnum(const YamlNode& node, const std::vector<std::string>& names, int& out);
  bool readComponent(const YamlNode& node, std::type_index type, AnyComponentRef& out);

 private:
  template <class V>
  bool store(const YamlNode& node, V& target);
  template <class Ref, class Find>
  bool readNamed(const YamlNode& node, Ref& out, std::string_view what, Find find);
  bool fail(const YamlNode& node, const std::string& message);
  bool readScalar(const YamlNode& node, std::string_view expected, std::string& out);
  bool readNumbers(const YamlNode& node, float* out, std::size_t count, std::string_view expected);
  bool readHexColor(const YamlNode& node, Color& out);
  Object* objectNamed(const YamlNode& node, bool& ok);
  bool readArg(const YamlNode* node, const YamlNode& binding, const MethodInfo& method, MethodArg& out);

  ValueNames& names_;
  LineReport report_;
};

}  // namespace engine::scenefile
