/*
 * Builds a scene from parsed YAML parts, in passes over all of them. Objects, components and ids
 * are created first, while component field values are only recorded as assignments; these are
 * decoded at the end, when whatever they may refer to exists. Problems are reported with file and
 * line, and building goes on with the rest, so one run can show many of them. The passes share a
 * work budget, the stack of templates being expanded and the id scopes. attach works on the roots
 * that build has put into the scene, so it comes after build.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <set>

#include "engine/graphics/material.h"

namespace engine::scenefile {

namespace {

std::string where(const std::string& file, int line) { return file + ":" + std::to_string(line); }

// An object below root by a relative path "Child/Grand"; root itself for "".
Object* findBelow(Object& root, std::string_view path) {
  // Walks one step at a time. For "Box[1]/Lid" the first Box lowers wanted from 1 to 0, the second
  // one matches, and the search goes on among its children.
  Object* current = &root;
  while (!path.empty()) {
    // Without a further slash find gives npos, which min turns into the length of the rest.
    const std::size_t end = std::min(path.find('/'), path.size());
    const PathStep step = parsePathStep(path.substr(0, end));
    std::size_t wanted = step.index;
    Object* next = nullptr;
    for (const auto& child : current->children()) {
      if (child->name() != step.name) continue;
      if (wanted-- == 0) {
        next = child.get();
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    // Drops the step and its slash; the clamp covers the last step, which has no slash. "A/B"
    // leaves "B", then nothing.
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return current;
}

// Why a name cannot be an object's, or empty. Names are shown, saved and
// written in references and scripts, whose paths must lead back to every object.
std::string nameProblem(const std::string& name) {
  // The first three messages leave the name out; the later ones can quote it, since it is valid
  // UTF-8 by then.
  if (name.empty()) return "an object name must not be empty";
  if (name.find('\0') != std::string::npos) return "an object name must not contain a zero byte";
  if (!isValidUtf8(name)) return "an object name must be valid UTF-8";
  if (name.find('/') != std::string::npos)
    return "object name " + inQuotes(name) + " must not contain \"/\", which separates the steps of a path";
  // The parser cuts an index off the step: "Box[2]" comes back as "Box", 3 characters against 6,
  // and is refused.
  if (parsePathStep(name).name.size() != name.size())
    return "object name " + inQuotes(name) + " must not end in [n], which a path reads as the n-th of equal names";
  return {};
}

}  // namespace

// Ids are searched from the innermost scope outward, so an id inside a template copy hides a
// global one of the same name, and a template can still refer to global ids.
Object* SceneBuilder::Names::object(std::string_view ref) {
  if (!ref.empty() && ref.front() == '/') return scene_.findByPath(ref);
  for (const Scope* s = scope_; s; s = s->parent) {
    if (const auto it = s->ids.find(ref); it != s->ids.end()) return it->second;
  }
  return nullptr;
}

Object* SceneBuilder::Names::templateRoot(std::string_view name) {
  const auto it = scene_.templates().find(name);
  return it == scene_.templates().end() ? nullptr : it->second.get();
}

MaterialRef SceneBuilder::Names::material(std::string_view name) { return scene_.findMaterial(name); }

PictureRef SceneBuilder::Names::picture(std::string_view name, std::string& why) { return assets_.picture(name, why); }

SoundRef SceneBuilder::Names::sound(std::string_view name, std::string& why) { return assets_.sound(name, why); }

// global_ is made by newScope, which pushes into scopes_, so scopes_ has to be declared before
// global_ in the class.
SceneBuilder::SceneBuilder(Scene& scene, AssetFolder& assets, ProblemList& problems, long sizeLimit)
    : scene_(scene), problems_(problems), names_(scene, assets), global_(&newScope(nullptr)), sizeLimit_(sizeLimit) {}

// Contexts, assignments and child scopes keep pointers to the returned scope, so scopes_ must be a
// container that leaves its elements in place when it grows.
SceneBuilder::Scope& SceneBuilder::newScope(const Scope* parent) {
  scopes_.push_back(Scope{parent, {}});
  return scopes_.back();
}

// One unit per node, plus one for each full 16 bytes of a scalar: a 40-byte string costs 1 + 2 =
// 3. levels is how far to descend; at 0 a map or list costs 1 whatever it holds. The result may
// end up above the limit, which is enough for spend to refuse it.
long SceneBuilder::costOf(const YamlNode& node, int levels, long limit) {
  constexpr long kBytesPerUnit = 16;
  long cost = 1;
  if (node.isScalar()) return cost + static_cast<long>(node.scalar().size()) / kBytesPerUnit;
  if (levels == 0) return cost;
  // Aliases may make a small file name the same node many times: stop counting at the limit.
  for (const YamlPair& pair : node.pairs()) {
    if (cost > limit) return cost;
    cost += costOf(*pair.key, levels - 1, limit - cost);
    cost += costOf(*pair.value, levels - 1, limit - cost);
  }
  for (const YamlNode& element : node.items()) {
    if (cost > limit) return cost;
    cost += costOf(element, levels - 1, limit - cost);
  }
  return cost;
}

// Charges a node against the budget for the whole scene. Template copies are charged each time
// they are expanded, which bounds templates that multiply by copying each other.
bool SceneBuilder::spend(const FileReport& report, const YamlNode& node, int levels) {
  // Once over the limit the budget stays over, so later calls fail silently and the problem is
  // reported a single time.
  if (work_ > sizeLimit_) return false;
  work_ += costOf(node, levels, sizeLimit_ - work_);
  if (work_ <= sizeLimit_) return true;
  report.at(node, "the scene is too large: more than " + std::to_string(sizeLimit_) +
                      " units of objects, components and field values");
  return false;
}

// The order matters. Templates are gathered from all parts before any object is built, since an
// object in the first part may copy a template from the last. Assignments run last because a field
// may name an object that is built later.
void SceneBuilder::build(const std::vector<SceneFilePart>& parts) {
  for (const SceneFilePart& part : parts) addMaterials(part);
  for (const SceneFilePart& part : parts) addTemplates(part);
  for (const SceneFilePart& part : parts) readRender(part);
  buildTemplates();
  for (const SceneFilePart& part : parts) buildRoots(part);
  applyAssignments();
}

void SceneBuilder::attach() {
  // The roots are collected before any is adopted again, so the first loop can run until the scene
  // has none left. Their order is kept.
  std::vector<std::unique_ptr<Object>> roots;
  while (!scene_.roots().empty()) roots.push_back(scene_.takeRoot(*scene_.roots().front()));
  for (auto& root : roots) scene_.adoptRoot(std::move(root));
}

void SceneBuilder::addMaterials(const SceneFilePart& part) {
  const FileReport r = report(part.file);
  if (!readable(*part.materials, YamlKind::Map, r, "materials is a map of names to materials")) return;
  MapReader map(*part.materials, r.sink());
  for (MapReader::Entry* entry : map.takeRest()) {
    // The map spans all parts, so a duplicate in another file is caught too. The first definition
    // wins.
    const auto [first, added] = materialSources_.emplace(entry->key, where(part.file, entry->keyLine));
    if (!added) {
      r.at(entry->keyLine, "material " + inQuotes(entry->key) + " is already defined at " + first->second);
      continue;
    }
    auto material = std::make_shared<Material>();
    material->name = entry->key;
    // The material is added even if some of its values were refused, so fields that name it still
    // find it.
    readMaterial(*entry->value, *material, r);
    scene_.addMaterial(std::string(entry->key), std::move(material));
  }
}

void SceneBuilder::readMaterial(const YamlNode& node, Material& material, const FileReport& r) {
  if (!readable(node, YamlKind::Map, r, "a material is a map of color, picture, emission, transparent, floats")) return;
  ValueDecoder values = decoder(r);
  MapReader map(node, r.sink());
  if (const YamlNode* v = map.take("color")) values.read(*v, material.color);
  if (const YamlNode* v = map.take("picture")) values.read(*v, material.picture);
  if (const YamlNode* v = map.take("emission")) values.read(*v, material.emission);
  if (const YamlNode* v = map.take("transparent")) values.read(*v, material.transparent);
  if (const YamlNode* floats = map.take("floats"); floats && !floats->isNull()) {
    if (!floats->isMap()) r.at(*floats, "floats is a map of property names to numbers");
    MapReader properties(*floats, r.sink());
    for (MapReader::Entry* p : properties.takeRest()) {
      float value = 0.0f;
      if (values.read(*p->value, value)) material.setFloat(p->key, value);
    }
  }
  // Comes after the take calls, because keys that nobody has taken by now are reported as unknown.
  map.reportUnknown("in a material");
}

void SceneBuilder::addTemplates(const SceneFilePart& part) {
  const FileReport r = report(part.file);
  if (!readable(*part.templates, YamlKind::Map, r, "templates is a map of names to objects")) return;
  MapReader map(*part.templates, r.sink());
  for (MapReader::Entry* entry : map.takeRest()) {
    // Only notes where the template is written. The source points into the YAML tree and at the
    // part's file name, so the parts must stay alive and in place until build is done.
    const auto [first, added] =
        templates_.emplace(entry->key, TemplateSource{entry->value, &part.file, entry->keyLine});
    if (!added)
      r.at(entry->keyLine, "template " + inQuotes(entry->key) + " is already defined at " +
                               where(*first->second.file, first->second.line));
  }
}

void SceneBuilder::readRender(const SceneFilePart& part) {
  const FileReport r = report(part.file);
  const YamlNode& node = *part.render;
  if (node.isNull()) return;
  // One part may give the render settings. The place is remembered before the map check below, so
  // a second block is reported even when the first was malformed.
  if (!renderSource_.empty()) {
    r.at(node, "render settings are already given at " + renderSource_);
    return;
  }
  renderSource_ = where(part.file, lineOf(node));
  if (!node.isMap()) {
    r.at(node, "render is a map of ambient, fog and sky");
    return;
  }
  RenderSettings& settings = scene_.renderSettings();
  ValueDecoder values = decoder(r);
  MapReader map(node, r.sink());
  if (const YamlNode* v = map.take("ambient")) values.read(*v, settings.ambientColor);
  if (const YamlNode* v = map.take("sky")) values.read(*v, settings.sky);
  if (const YamlNode* fog = map.take("fog")) {
    // The key alone turns fog on; color and density keep their present values when left out.
    settings.fog = true;
    if (!fog->isMap()) r.at(*fog, "fog is a map of color and density");
    MapReader fogMap(*fog, r.sink());
    if (const YamlNode* v = fogMap.take("color")) values.read(*v, settings.fogColor);
    if (const YamlNode* v = fogMap.take("density")) values.read(*v, settings.fogDensity);
    fogMap.reportUnknown("in fog");
  }
  map.reportUnknown("in render");
}

// Builds one root per template for fields that refer to the template itself. Objects with
// template: do not copy these roots but are built from the YAML again by instantiate, so the order
// of templates here does not matter.
void SceneBuilder::buildTemplates() {
  for (const auto& [name, source] : templates_) {
    // The name goes on the stack here as well, so that a template which contains itself is caught
    // at its first inner copy.
    expanding_.push_back(name);
    std::unique_ptr<Object> root = buildObject(*source.node, Context{source.file, &newScope(global_), 0}, &name);
    expanding_.pop_back();
    if (root) scene_.addTemplate(name, std::move(root));
  }
}

void SceneBuilder::buildRoots(const SceneFilePart& part) {
  const FileReport r = report(part.file);
  if (!readable(*part.objects, YamlKind::Sequence, r, "objects is a list of objects")) return;
  for (const YamlNode& node : part.objects->items()) {
    // Roots of all files share the global scope, so an id must be unique across the files.
    std::unique_ptr<Object> root = buildObject(node, Context{&part.file, global_, 0}, nullptr);
    if (root) scene_.putRoot(std::move(root));
  }
}

// defaultName is set for template roots, which take the template's name when they give none. Null
// is returned for a node that is not a map, for too deep nesting and for a spent budget; other
// trouble is reported and still yields an object.
std::unique_ptr<Object> SceneBuilder::buildObject(const YamlNode& node, const Context& ctx,
                                                  const std::string* defaultName) {
  const FileReport r = report(*ctx.file);
  if (!node.isMap()) {
    r.at(node, "an object is a map with at least a name, got " + describeNode(node));
    return nullptr;
  }
  // Children and template expansions both add a level, so this also bounds the recursion.
  if (ctx.depth > kMaxDepth) {
    r.at(node, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");
    return nullptr;
  }
  // Counts the map with its keys and direct values; children are charged when they are built
  // themselves. {name: Box, children: [...]} costs 1 + 2 + 2 = 5.
  if (!spend(r, node, 1)) return nullptr;

  MapReader map(node, r.sink());
  const YamlNode* templateName = map.take("template");
  // The copy comes first, so that the properties, components and children given here are laid over
  // it.
  std::unique_ptr<Object> object = templateName ? instantiate(*templateName, ctx) : nullptr;
  const bool copied = object != nullptr;
  // Also stands in when the template could not be copied, so the rest of the node is still read
  // and its problems are reported.
  if (!object) object = std::make_unique<Object>(defaultName ? *defaultName : std::string("Object"));
  if (!templateName && !defaultName && !map.has("name")) r.at(node, "an object needs a name");

  // A copy gets the place that asked for it instead of the template's own, and registerId names
  // that place when an id is used twice.
  object->setSource({*ctx.file, lineOf(node)});
  applyProperties(map, *object, ctx);
  if (const YamlNode* list = map.take("components")) addComponents(*list, *object, ctx);
  if (const YamlNode* list = map.take("children")) addChildren(*list, *object, ctx);
  // Overrides come last and can therefore also reach components and children added just above.
  // After a failed copy they are skipped without a message, as the template problem is already
  // reported.
  if (const YamlNode* list = map.take("overrides")) {
    if (copied) applyOverrides(*list, *object, ctx);
    if (!templateName) r.at(*list, "overrides belong to a template copy (an object with template:)");
  }
  map.reportUnknown("on an object");
  return object;
}

std::unique_ptr<Object> SceneBuilder::instantiate(const YamlNode& nameNode, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  if (!nameNode.isScalar()) {
    r.at(nameNode, "template: names a template, got " + describeNode(nameNode));
    return nullptr;
  }
  const std::string_view name = nameNode.scalar();
  const auto source = templates_.find(name);
  if (source == templates_.end()) {
    r.at(nameNode, "no template " + inQuotes(name));
    return nullptr;
  }
  // expanding_ holds the templates under construction, so a loop through several is found too: A
  // copies B, and B's copy of A is refused.
  if (std::find(expanding_.begin(), expanding_.end(), name) != expanding_.end()) {
    r.at(nameNode, "template " + inQuotes(name) + " contains a copy of itself");
    return nullptr;
  }
  expanding_.emplace_back(name);
  // Each copy gets a scope of its own, so the ids of two copies do not clash. Its parent is the
  // global scope, not the caller's, so a nested copy does not see the ids of the template around
  // it. Messages point into the template's file.
  const Context inner{source->second.file, &newScope(global_), ctx.depth + 1};
  std::unique_ptr<Object> root = buildObject(*source->second.node, inner, &source->first);
  expanding_.pop_back();
  return root;
}

// Serves objects as well as overrides without a type. Keys that are absent or fail to read change
// nothing, so a copy keeps what its template set.
void SceneBuilder::applyProperties(MapReader& map, Object& object, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  ValueDecoder values = decoder(r);
  std::string text;
  Vec3 v{0.0f};
  bool active = true;
  if (const YamlNode* n = map.take("name"); n && values.read(*n, text)) {
    if (const std::string why = nameProblem(text); !why.empty()) r.at(*n, why);
    else object.setName(text);
  }
  if (const YamlNode* n = map.take("tag"); n && values.read(*n, text)) object.setTag(text);
  if (const YamlNode* n = map.take("id")) registerId(*n, object, ctx);
  if (const YamlNode* n = map.take("active"); n && values.read(*n, active)) object.setActive(active);
  if (const YamlNode* n = map.take("position"); n && values.read(*n, v)) object.setLocalPosition(v);
  if (const YamlNode* n = map.take("rotation"); n && values.read(*n, v)) object.setLocalEulerAngles(v);
  if (const YamlNode* n = map.take("scale"); n && values.read(*n, v)) object.setLocalScale(v);
}

void SceneBuilder::registerId(const YamlNode& node, Object& object, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  const std::string_view id = node.scalar();
  // A leading slash is kept for paths: Names::object would never look such an id up.
  if (id.empty() || id.front() == '/') {
    r.at(node, "an id is a name that does not begin with \"/\", got " + describeNode(node));
    return;
  }
  // The first object keeps the id; the later one stays without it in this scope.
  const auto [first, added] = ctx.scope->ids.emplace(id, &object);
  if (!added) {
    const SourceLocation& other = first->second->source();
    r.at(node, "id " + inQuotes(id) + " is already used at " + where(other.file, other.line));
    return;
  }
  // Ids inside templates are for the loader only; the scene keeps its own.
  if (ctx.scope == global_) object.setId(std::string(id));
}

void SceneBuilder::addComponents(const YamlNode& list, Object& object, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  if (!readable(list, YamlKind::Sequence, r, "components is a list of {type: ClassName, field: value, ...}")) return;
  for (const YamlNode& entry : list.items()) {
    if (!entry.isMap()) {
      r.at(entry, "a component is a map with a type, got " + describeNode(entry));
      continue;
    }
    MapReader map(entry, r.sink());
    const YamlNode* type = map.take("type");
    if (!type || !type->isScalar()) {
      r.at(type ? *type : entry, "a component needs type: ClassName");
      continue;
    }
    const ClassInfo* info = registry().find(type->scalar());
    if (!info) {
      r.at(*type, "unknown component class " + inQuotes(type->scalar()));
      continue;
    }
    // Charges one unit for the component; recordFields charges its values one by one.
    if (!spend(r, entry, 0)) return;
    recordFields(map, object.addComponent(*info), ctx);
  }
}

void SceneBuilder::addChildren(const YamlNode& list, Object& object, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  if (!readable(list, YamlKind::Sequence, r, "children is a list of objects")) return;
  // Children share the scope of their parent, so an id must be unique within the whole template
  // copy, not just among siblings.
  const Context inner{ctx.file, ctx.scope, ctx.depth + 1};
  for (const YamlNode& node : list.items()) {
    std::unique_ptr<Object> child = buildObject(node, inner, nullptr);
    if (child) object.adoptChild(std::move(child));
  }
}

void SceneBuilder::applyOverrides(const YamlNode& list, Object& root, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  if (!readable(list, YamlKind::Sequence, r, "overrides is a list of {path, type, field: value, ...}")) return;
  for (const YamlNode& entry : list.items()) applyOverride(entry, root, ctx);
}

// Without a type the entry changes the object's own properties; with one it sets fields of a
// component that the object already has. An override does not add components.
void SceneBuilder::applyOverride(const YamlNode& entry, Object& root, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  if (!entry.isMap()) {
    r.at(entry, "an override is a map with a path and/or a type, got " + describeNode(entry));
    return;
  }
  MapReader map(entry, r.sink());
  Object* target = &root;
  if (const YamlNode* path = map.take("path")) {
    // An empty path means the root of the copy. Absolute paths are refused, since they would start
    // at the scene's roots.
    const bool relative = path->isScalar() && (path->scalar().empty() || path->scalar().front() != '/');
    target = relative ? findBelow(root, path->scalar()) : nullptr;
    if (!relative) r.at(*path, "an override path leads below the copy, like Child/Grand; got " + describeNode(*path));
    if (relative && !target) r.at(*path, "no object " + inQuotes(path->scalar()) + " in the copy of " + root.name());
    if (!target) return;
  }
  const YamlNode* type = map.take("type");
  if (!type) {
    applyProperties(map, *target, ctx);
    map.reportUnknown("in an override without a type");
    return;
  }
  const ClassInfo* info = type->isScalar() ? registry().find(type->scalar()) : nullptr;
  if (!info) {
    r.at(*type, "unknown component class " + describeNode(*type));
    return;
  }
  Component* component = target->getComponent(*info);
  if (!component) {
    r.at(*type, target->name() + " in the copy has no " + info->name);
    return;
  }
  // These assignments are recorded after those of the copy itself and applied in the same order,
  // so the override's value wins.
  recordFields(map, *component, ctx);
}

// Notes each value for applyAssignments and decodes nothing yet. The assignments hold plain
// pointers, so the components, YAML nodes and scopes must stay in place until they have been
// applied.
void SceneBuilder::recordFields(MapReader& map, Component& component, const Context& ctx) {
  const FileReport r = report(*ctx.file);
  const ClassInfo& info = component.classInfo();
  for (MapReader::Entry* entry : map.takeRest()) {
    const FieldInfo* field = info.field(entry->key);
    if (!field) {
      r.at(entry->keyLine, "unknown field " + inQuotes(entry->key) + " on " + info.name);
      continue;
    }
    if (!spend(r, *entry->value, kValueLevels)) return;
    assignments_.push_back(Assignment{&component, field, entry->value, ctx.file, ctx.scope});
  }
}

void SceneBuilder::applyAssignments() {
  for (const Assignment& a : assignments_) {
    // References resolve where the value was written: a template's own field sees the ids of its
    // copy, while a value under overrides sees the ids around the object that made the copy.
    names_.setScope(a.scope);
    const FileReport r = report(*a.file);
    const std::string prefix = a.component->classInfo().name + "." + a.field->name + ": ";
    ValueDecoder values(names_, [&](int line, const std::string& message) { r.at(line, prefix + message); });
    values.decodeField(*a.value, *a.component, *a.field);
  }
  // The checks wait for the last value, because a rule may concern several fields and an override
  // may still change one of them.
  checkComponents();
}

// A class's own rules, on each component that the files set: a problem is
// reported where its field was written, or else where the component's first was.
void SceneBuilder::checkComponents() {
  std::set<const Component*> checked;
  for (const Assignment& first : assignments_) {
    const Component& component = *first.component;
    const ClassInfo& info = component.classInfo();
    // A component has one assignment per field written; the set makes sure its check runs once.
    if (!info.check || !checked.insert(&component).second) continue;
    std::vector<FieldProblem> found;
    info.check(component, found);
    for (const FieldProblem& p : found) {
      const Assignment* at = &first;
      // Runs to the end without a break, so the last value written for the field is blamed, which
      // is the one in force: an override rather than the template's line.
      for (const Assignment& a : assignments_)
        if (a.component == &component && a.field->name == p.field) at = &a;
      report(*at->file).at(*at->value, info.name + "." + p.field + ": " + p.message);
    }
  }
}

}  // namespace engine::scenefile
