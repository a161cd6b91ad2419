#pragma once
// Builds a scene from the parts of its files. Objects and components come
// first, as free trees held by the scene but not yet attached to it; field
// values follow once every object exists, so references may point forward.
// Ids live in scopes: the scene's, and one per template and per template copy,
// so that a template's own references land inside each copy.

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/scene/asset_folder.h"
#include "engine/scene/scene_files.h"
#include "engine/scene/value_decoder.h"
#include "engine/scene/yaml_reading.h"

namespace engine::scenefile {

class SceneBuilder {
 public:
  SceneBuilder(Scene& scene, AssetFolder& assets, ProblemList& problems, long sizeLimit);

  void build(const std::vector<SceneFilePart>& parts);
  // Hands the built roots to the scene, which activates them.
  void attach();

  static constexpr int kMaxDepth = 256;   // nesting of objects and template copies
  static constexpr int kValueLevels = 4;  // the deepest value: bindings, a map inside a list

 private:
  struct Scope {
    const Scope* parent = nullptr;
    std::map<std::string, Object*, std::less<>> ids;
  };
  struct Context {
    const std::string* file;
    Scope* scope;
    int depth;
  };
  struct TemplateSource {
    const YamlNode* node;
    const std::string* file;
    int line;
  };
  struct Assignment {
    Component* component;
    const FieldInfo* field;
    const YamlNode* value;
    const std::string* file;
    const Scope* scope;
  };

  class Names : public ValueNames {
   public:
    Names(Scene& scene, AssetFolder& assets) : scene_(scene), assets_(assets) {}
    void setScope(const Scope* scope) { scope_ = scope; }
    Object* object(std::string_view ref) override;
    Object* templateRoot(std::string_view name) override;
    MaterialRef material(std::string_view name) override;
    PictureRef picture(std::string_view name, std::string& why) override;
    SoundRef sound(std::string_view name, std::string& why) override;

   private:
    Scene& scene_;
    AssetFolder& assets_;
    const Scope* scope_ = nullptr;
  };

  FileReport report(const std::string& file) const { return FileReport(problems_, file); }
  ValueDecoder decoder(const FileReport& report) { return ValueDecoder(names_, report.sink()); }
  Scope& newScope(const Scope* parent);
  // Work for a node: one unit per node and per 16 bytes of text, down to levels
  // below it; false (reported once) when the scene would grow too large.
  bool spend(const FileReport& report, const YamlNode& node, int levels);
  static long costOf(const YamlNode& node, int levels, long limit);

  void addMaterials(const SceneFilePart& part);
  void readMaterial(const YamlNode& node, Material& material, const FileReport& report);
  void addTemplates(const SceneFilePart& part);
  void readRender(const SceneFilePart& part);
  void buildTemplates();
  void buildRoots(const SceneFilePart& part);

  std::unique_ptr<Object> buildObject(const YamlNode& node, const Context& ctx, const std::string* defaultName);
  std::unique_ptr<Object> instantiate(const YamlNode& nameNode, const Context& ctx);
  void applyProperties(MapReader& map, Object& object, const Context& ctx);
  void registerId(const YamlNode& node, Object& object, const Context& ctx);
  void addComponents(const YamlNode& list, Object& object, const Context& ctx);
  void addChildren(const YamlNode& list, Object& object, const Context& ctx);
  void applyOverrides(const YamlNode& list, Object& root, const Context& ctx);
  void applyOverride(const YamlNode& entry, Object& root, const Context& ctx);
  void recordFields(MapReader& map, Component& component, const Context& ctx);
  void applyAssignments();
  void checkComponents();

  Scene& scene_;
  ProblemList& problems_;
  Names names_;
  std::deque<Scope> scopes_;
  Scope* global_;
  std::map<std::string, TemplateSource, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> materialSources_;  // name -> "file:line"
  std::string renderSource_;                                         // "file:line" of the render settings
  std::vector<std::string> expanding_;                               // templates being copied, outermost first
  std::vector<Assignment> assignments_;
  long sizeLimit_;
  long work_ = 0;
};

}  // namespace engine::scenefile
