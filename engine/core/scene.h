#pragma once
// A loaded scene: the object tree, its templates, materials and render
// settings, and the frame-loop bookkeeping of its components.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/graphics/render_settings.h"

namespace engine {

class Engine;

// One step of an object path: "Lamp" is the first child named Lamp, "Lamp[2]"
// the third. Only digits between the brackets make an index; "Lamp[x]" is a name.
struct PathStep {
  std::string_view name;
  std::size_t index = 0;
};
PathStep parsePathStep(std::string_view part);

// The order of per-frame steps within one execution-order group.
enum class UpdateOrder { Scene, Reverse, Shuffle };

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Engine& engine() const { return *engine_; }

  // Objects.
  Object& createObject(std::string name, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  // A deep copy of prototype (a template or a live object) under parent; references
  // that pointed into the copied tree point into the copy.
  Object& instantiate(const Object& prototype, Object* parent = nullptr);
  // Destroys the object and its subtree at the end of the frame.
  void destroy(Object& object);
  // Takes an object tree built elsewhere (by the scene loader) as a root.
  Object& adoptRoot(std::unique_ptr<Object> root);

  // The first active object with the tag, in scene order. Tag lookups read an
  // index built once for the whole tree, so the start steps that each look up
  // a singleton cost one walk of the scene, not one walk each.
  Object* findWithTag(std::string_view tag) const;
  std::vector<Object*> findAllActiveWithTag(std::string_view tag) const;
  std::vector<Object*> findAllWithTag(std::string_view tag) const;  // active or not
  // "/A/B/C" from the roots; a name may be followed by "[n]" to take the n-th of equal names.
  Object* findByPath(std::string_view path) const;
  Object* findById(std::string_view id) const;
  // Calls visit on every object of the scene, depth first in scene order.
  void forEachObject(const std::function<void(Object&)>& visit) const;

  // Templates: object trees outside the scene, instantiable at run time.
  Object& addTemplate(std::string name, std::unique_ptr<Object> root);
  const Object* findTemplate(std::string_view name) const;
  const std::map<std::string, std::unique_ptr<Object>, std::less<>>& templates() const { return templates_; }

  // Shared materials by name, and the look of the whole scene.
  void addMaterial(std::string name, MaterialRef material) { materials_[std::move(name)] = std::move(material); }
  MaterialRef findMaterial(std::string_view name) const;
  RenderSettings& renderSettings() { return renderSettings_; }
  const RenderSettings& renderSettings() const { return renderSettings_; }

  // Frame loop, driven by the engine.
  void setUpdateOrder(UpdateOrder order, unsigned seed);
  void startPending();
  void updateAll();
  void runDueCalls(double now);
  void flushDestroyed();
  std::vector<std::unique_ptr<Object>> takeSurvivors();

  // Delayed calls and routines (see Component::invoke and waitThen).
  void schedule(Component& target, const MethodInfo& method, double due);
  void scheduleRoutine(Component& owner, std::function<void()> then, double due);
  std::size_t pendingCallCount() const { return calls_.size(); }

  // Bookkeeping hooks of Object.
  void componentAdded(Component& component);
  // An object entered or left the tree, moved in it, or changed its tag.
  void treeChanged() { tagIndexValid_ = false; }
  void objectActivated() { startScanNeeded_ = true; }
  std::unique_ptr<Object> takeRoot(Object& root);
  void putRoot(std::unique_ptr<Object> root);

 private:
  struct DelayedCall {
    AnyComponentRef target;
    const MethodInfo* method = nullptr;  // a named method, or
    std::function<void()> routine;       // a routine that runs only while active
    double due = 0.0;
    unsigned long long seq = 0;
  };

  void rebuildOrder();
  // The objects with the tag, active or not, in scene order; empty for none.
  const std::vector<Object*>& tagged(std::string_view tag) const;
  void forget(Object& object);
  bool runStartPass();

  Engine* engine_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::map<std::string, std::unique_ptr<Object>, std::less<>> templates_;
  std::map<std::string, MaterialRef, std::less<>> materials_;
  RenderSettings renderSettings_;
  mutable std::map<std::string, std::vector<Object*>, std::less<>> tagIndex_;
  mutable bool tagIndexValid_ = false;

  std::vector<Component*> order_;         // per-frame order
  std::vector<Component*> added_;         // not yet in order_
  std::vector<Component*> pendingStart_;  // not yet started
  std::vector<Component*> startBatch_;    // the pending ones a start pass looks at
  std::vector<ObjectRef> destroyQueue_;
  std::vector<DelayedCall> calls_;
  std::vector<DelayedCall> dueNow_;
  unsigned long long nextSeq_ = 0;
  unsigned nextSceneIndex_ = 0;
  bool startScanNeeded_ = false;
  bool orderDirty_ = false;
  UpdateOrder updateOrder_ = UpdateOrder::Scene;
  unsigned shuffleSeed_ = 0;
};

}  // namespace engine
