#pragma once
// Click entries that game code attaches at run time to a canvas element; a tap
// on the element calls them in the order they were added. The entries are not
// scene data: a copy of the element starts without them.

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class PointerClickTrigger : public Component {
 public:
  void addClickEntry(std::function<void()> entry);
  void clearClickEntries() { entries_.clear(); }
  std::size_t clickEntryCount() const { return entries_.size(); }
  // Calls the entries present when the click began; an entry may add more,
  // which wait for the next click.
  void click();

 private:
  std::vector<std::function<void()>> entries_;
};

}  // namespace engine
