/*
 * Finds the System_Item_Open on a referenced object anew at each call and builds the state queries
 * and load-time checks on that lookup. An empty reference and an object without the component both
 * give null, which counts as not done and as a problem.
 */
#include "game/locks/awaited_mechanism.h"

#include "engine/core/object.h"
#include "game/locks/item_mechanisms.h"

namespace game {

const System_Item_Open* itemMechanismOf(const engine::ObjectRef& object) {
  return object ? object->getComponent<System_Item_Open>() : nullptr;
}

bool mechanismDone(const engine::ObjectRef& object) {
  const System_Item_Open* mechanism = itemMechanismOf(object);
  return mechanism && mechanism->opened();
}

std::size_t finishedCount(const std::vector<engine::ObjectRef>& awaited) {
  std::size_t count = 0;
  for (const engine::ObjectRef& o : awaited) {
    const System_Item_Open* mechanism = itemMechanismOf(o);
    // An entry without a mechanism is not counted but still adds to the list's size, so one such
    // entry among three keeps allFinished false.
    if (mechanism && mechanism->finished()) ++count;
  }
  return count;
}

void checkItemMechanism(const engine::ObjectRef& object, std::string_view field, std::vector<std::string>& problems) {
  if (!itemMechanismOf(object)) problems.push_back(std::string(field) + " carries no System_Item_Open");
}

void checkItemMechanisms(const std::vector<engine::ObjectRef>& list, std::string_view field,
                         std::vector<std::string>& problems) {
  // Indexes start at 0, so the third object of a list is reported as "entry 2".
  for (std::size_t i = 0; i < list.size(); ++i)
    checkItemMechanism(list[i], std::string(field) + " entry " + std::to_string(i), problems);
}

}  // namespace game
