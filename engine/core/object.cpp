/*
 * Keeps the object tree, its placement and its active state consistent as objects are attached,
 * moved, switched and destroyed. Ownership moves as unique_ptr between a parent's children and the
 * scene's roots, while handles share an anchor that the destructor empties. The active state flows
 * down from refreshActive, which calls the components' hooks only on a real change, and the scene
 * is told of changes to tags, order and components.
 */
#include "engine/core/object.h"

#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cassert>

#include "engine/core/scene.h"

namespace engine {

ObjectRef::ObjectRef(Object* object) {
  if (object) anchor_ = object->anchor();
}

AnyComponentRef::AnyComponentRef(Component* component) {
  if (!component) return;
  object_ = ObjectRef(&component->object());
  component_ = component;
}

Object::Object(std::string name) : name_(std::move(name)), anchor_(std::make_shared<ObjectAnchor>()) {
  anchor_->object = this;
}

Object::~Object() {
  // Every handle shares this anchor: cleared here, they all read empty from now on.
  assert(anchor_ && anchor_->object == this && "an object's anchor names the object until it is destroyed");
  // Cleared before the components and children go, so that their destructors already see handles
  // to this object as empty.
  anchor_->object = nullptr;
  components_.clear();
  children_.clear();
}

void Object::setTag(std::string tag) {
  tag_ = std::move(tag);
  if (scene_) scene_->treeChanged();
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Outside a scene only the object's own flag is stored.
  if (!scene_) return;
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::refreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && scene_ != nullptr;
  // With no change here nothing below can change either, so the walk stops and no hook runs twice.
  if (now == activeInHierarchy_) return;
  // Set before the hooks, so that they see the new state; this object's components run before its
  // children.
  activeInHierarchy_ = now;
  if (now && scene_) scene_->objectActivated();
  for (const auto& c : components_) {
    if (now) c->onActivated();
    else c->onDeactivated();
  }
  for (const auto& child : children_) child->refreshActive(now);
}

// Sets the scene for the whole subtree and announces its components, parents first. It activates
// nothing; that is left to refreshActive.
void Object::attachTo(Scene* scene) {
  scene_ = scene;
  if (scene) {
    scene->treeChanged();
    for (const auto& c : components_) scene->componentAdded(*c);
  }
  for (const auto& child : children_) child->attachTo(scene);
}

Object* Object::findChild(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name_ == childName) return c.get();
  return nullptr;
}

// Hands ownership to the caller and clears only the parent link; scene and active state stay until
// the caller places the object.
std::unique_ptr<Object> Object::detachChild(Object& child) {
  const auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

void Object::setParent(Object* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  for (const Object* p = newParent; p; p = p->parent_)
    if (p == this) return;            // never under its own subtree
  if (scene_) scene_->treeChanged();  // scene order changes
  // Taken while the old parent is still linked, since detaching would change the result.
  const Mat4 world = worldMatrix();
  std::unique_ptr<Object> self;
  if (parent_) self = parent_->detachChild(*this);
  else if (scene_) self = scene_->takeRoot(*this);
  // An object with neither parent nor scene has no owner to take it from, so nothing moves.
  if (!self) return;
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(self));
  } else if (scene_) {
    scene_->putRoot(std::move(self));
  } else {
    return;  // an object outside any scene has nowhere to go but a parent
  }
  if (keepWorld) {
    // World = parent * local, so local = inverse(parent) * world. Only translation, rotation and
    // scale are kept; any skew is dropped.
    const Mat4 local = newParent ? glm::inverse(newParent->worldMatrix()) * world : world;
    Vec3 scale, translation, skew;
    Vec4 perspective;
    Quat rotation;
    if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
      localPosition_ = translation;
      localRotation_ = glm::normalize(rotation);
      localScale_ = scale;
    }
  }
  // The new parent may be active where the old one was not, or the reverse.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

std::string Object::path() const {
  std::string out = parent_ ? parent_->path() : std::string();
  out += '/';
  out += name_;
  return out;
}

Mat4 Object::worldMatrix() const {
  const Mat4 local = localMatrix();
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::worldPosition() const { return Vec3(worldMatrix()[3]); }

Quat Object::worldRotation() const {
  // Built from the rotations alone, so scale in the parents does not distort it.
  return parent_ ? glm::normalize(parent_->worldRotation() * localRotation_) : localRotation_;
}

void Object::setWorldPosition(const Vec3& p) {
  localPosition_ = parent_ ? Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(p, 1.0f)) : p;
}

// Matches the exact class only, unlike the template, which also accepts derived classes.
Component* Object::getComponent(const ClassInfo& info) const {
  for (const auto& c : components_)
    if (&c->classInfo() == &info) return c.get();
  return nullptr;
}

Component& Object::addComponent(const ClassInfo& info) {
  std::unique_ptr<Component> owned = info.create();
  Component& c = *owned;
  // Owner and class are set before the scene or onActivated sees the component.
  c.object_ = this;
  c.class_ = &info;
  components_.push_back(std::move(owned));
  if (scene_) scene_->componentAdded(c);
  if (activeInHierarchy_) {
    // The scene pointer is set here, because refreshActive turns the flag on only inside a scene.
    scene_->objectActivated();
    c.onActivated();
  }
  return c;
}

}  // namespace engine
