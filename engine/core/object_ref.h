#pragma once
// Non-owning handles to scene objects and components that read as empty once
// the object is destroyed, so a component never follows a dangling pointer.

#include <cassert>
#include <memory>

namespace engine {

class Object;
class Component;

struct ObjectAnchor {
  Object* object = nullptr;
};

class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(std::nullptr_t) {}
  ObjectRef(Object* object);  // NOLINT: handles convert from objects freely
  ObjectRef(Object& object) : ObjectRef(&object) {}

  Object* get() const { return anchor_ ? anchor_->object : nullptr; }
  Object* operator->() const { return get(); }
  Object& operator*() const {
    assert(get() && "an empty handle has no object to read");
    return *get();
  }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& other) const { return get() == other.get(); }
  bool operator==(const Object* other) const { return get() == other; }

 private:
  std::shared_ptr<ObjectAnchor> anchor_;
};

// Reference to a component of any class; the object handle keeps it safe.
class AnyComponentRef {
 public:
  AnyComponentRef() = default;
  AnyComponentRef(std::nullptr_t) {}
  explicit AnyComponentRef(Component* component);

  Component* getAny() const { return object_ ? component_ : nullptr; }
  ObjectRef object() const { return object_; }
  explicit operator bool() const { return getAny() != nullptr; }

 protected:
  ObjectRef object_;
  Component* component_ = nullptr;
};

template <class T>
class ComponentRef : public AnyComponentRef {
 public:
  ComponentRef() = default;
  ComponentRef(std::nullptr_t) {}
  ComponentRef(T* component) : AnyComponentRef(component) {}  // NOLINT
  T* get() const { return static_cast<T*>(getAny()); }
  T* operator->() const { return get(); }
  T& operator*() const {
    assert(get() && "an empty handle has no component to read");
    return *get();
  }
};

}  // namespace engine
