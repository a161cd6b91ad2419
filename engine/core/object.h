#pragma once
// A scene object: name, tag, active flag, placement, children and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "engine/core/registry.h"

namespace engine {

class Scene;

// Where an object came from in the scene files, for error messages.
struct SourceLocation {
  std::string file;
  int line = 0;
};

class Object {
 public:
  explicit Object(std::string name = "Object");
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  // The id the scene files give this object, for references; may be empty.
  const std::string& id() const { return id_; }
  void setId(std::string id) { id_ = std::move(id); }
  const SourceLocation& source() const { return source_; }
  void setSource(SourceLocation source) { source_ = std::move(source); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Hierarchy. Children are owned by their parent, roots by the scene.
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  Object* child(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  Object* findChild(std::string_view childName) const;  // direct child by name
  // Moves this object under newParent (nullptr: to the scene's roots), keeping
  // its local placement, or its world placement when keepWorld is set.
  void setParent(Object* newParent, bool keepWorld = false);
  std::string path() const;  // "/Root/Child/..." from the scene root

  // Placement, relative to the parent.
  const Vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const Vec3& p) { localPosition_ = p; }
  const Quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) { localRotation_ = q; }
  Vec3 localEulerAngles() const { return eulerFromRotation(localRotation_); }
  void setLocalEulerAngles(const Vec3& degrees) { localRotation_ = rotationFromEuler(degrees); }
  const Vec3& localScale() const { return localScale_; }
  void setLocalScale(const Vec3& s) { localScale_ = s; }
  Mat4 localMatrix() const { return composeTransform(localPosition_, localRotation_, localScale_); }
  Mat4 worldMatrix() const;
  Vec3 worldPosition() const;
  Quat worldRotation() const;
  void setWorldPosition(const Vec3& p);

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component of class T (or derived from it).
  template <class T>
  T* getComponent() const {
    // The exact class is found by its registry entry, without a cast per component.
    static const ClassInfo* exact = nullptr;
    if (!exact) exact = registry().find(typeid(T));
    if (exact)
      for (const auto& c : components_)
        if (c->class_ == exact) return static_cast<T*>(c.get());
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* getComponent(const ClassInfo& info) const;
  template <class T>
  T& addComponent() {
    return static_cast<T&>(addComponent(registry().ensure<T>()));
  }
  Component& addComponent(const ClassInfo& info);

  // Kept across a scene change (roots only).
  bool survivesSceneChange() const { return survives_; }
  void markSurviveSceneChange() { survives_ = true; }
  bool destroyRequested() const { return destroyRequested_; }

  // Appends a free tree (built by the loader, not yet in a scene) as the last child.
  void adoptChild(std::unique_ptr<Object> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
  }

  Scene* scene() const { return scene_; }
  const std::shared_ptr<ObjectAnchor>& anchor() const { return anchor_; }

 private:
  friend class Scene;
  void refreshActive(bool parentActive);
  void attachTo(Scene* scene);
  std::unique_ptr<Object> detachChild(Object& child);

  std::string name_;
  std::string tag_;
  std::string id_;
  SourceLocation source_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once attached to a scene under active parents
  bool survives_ = false;
  bool destroyRequested_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 localScale_{1.0f};
  std::shared_ptr<ObjectAnchor> anchor_;
};

template <class T>
T* Component::getComponent() const {
  return object().getComponent<T>();
}

}  // namespace engine
