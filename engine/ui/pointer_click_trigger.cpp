#include "engine/ui/pointer_click_trigger.h"

#include <utility>

namespace engine {

void PointerClickTrigger::addClickEntry(std::function<void()> entry) {
  if (entry) entries_.push_back(std::move(entry));
}

void PointerClickTrigger::click() {
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    // A copy: the entry may add or clear entries while it runs.
    const std::function<void()> entry = entries_[i];
    entry();
  }
}

}  // namespace engine
