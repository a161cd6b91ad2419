#pragma once
// State that lives as long as one engine and belongs to whoever defines its
// type: the game keeps its settings and its one live banner here, so that two
// engines in one process (as tests make) never see each other's.

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class EngineState {
 public:
  // The engine's T, made with T's default constructor on first use.
  template <class T>
  T& get() {
    std::shared_ptr<void>& slot = slots_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  // The engine's T, or nullptr while nobody has made one.
  template <class T>
  const T* find() const {
    const auto it = slots_.find(std::type_index(typeid(T)));
    return it == slots_.end() ? nullptr : static_cast<const T*>(it->second.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace engine
