#pragma once
// Base of every component: a start step before its first per-frame step, a
// per-frame step while its object is active, and hooks for activation changes.

#include <cassert>
#include <functional>
#include <string_view>

#include "engine/core/object_ref.h"

namespace engine {

class Object;
class Scene;
class Engine;
struct ClassInfo;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual void start() {}
  virtual void update() {}
  // The object became active (or inactive) in the hierarchy.
  virtual void onActivated() {}
  virtual void onDeactivated() {}

  Object& object() const {
    assert(object_ && "a component always has its object");
    return *object_;
  }
  Scene& scene() const;
  Engine& engine() const;
  const ClassInfo& classInfo() const {
    assert(class_ && "a component always has its class");
    return *class_;
  }
  bool started() const { return started_; }
  // Active in the hierarchy: the object and all its parents are active.
  bool isActive() const;

  template <class T>
  T* getComponent() const;

  // Calls this component's registered method by name after seconds of game
  // time, on the frame loop. An unknown name is logged as an error.
  void invoke(std::string_view methodName, float seconds);
  // Runs then after seconds of game time, while this component's object is
  // still active; a routine whose object is inactive when it falls due is dropped.
  void waitThen(float seconds, std::function<void()> then);

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool started_ = false;
  bool dying_ = false;
  unsigned sceneIndex_ = 0;
  unsigned shuffleKey_ = 0;
};

}  // namespace engine
