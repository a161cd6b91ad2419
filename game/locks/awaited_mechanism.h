#pragma once
// Components outside the locks that wait for item mechanisms: finding the
// mechanism on an object, testing a list of them, and the load-time check
// that every awaited object carries one.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_ref.h"

namespace game {

class System_Item_Open;

// The item mechanism on the object, or null.
const System_Item_Open* itemMechanismOf(const engine::ObjectRef& object);
// The mechanism on the object has been used (OpenZumi "done").
bool mechanismDone(const engine::ObjectRef& object);
// How many mechanisms of the list have finished their motion (gimmick 2).
std::size_t finishedCount(const std::vector<engine::ObjectRef>& awaited);
// Every one of them has (true for none).
inline bool allFinished(const std::vector<engine::ObjectRef>& awaited) {
  return finishedCount(awaited) == awaited.size();
}

// Adds a problem when the object carries no System_Item_Open.
void checkItemMechanism(const engine::ObjectRef& object, std::string_view field, std::vector<std::string>& problems);
// The same for every entry of a list.
void checkItemMechanisms(const std::vector<engine::ObjectRef>& list, std::string_view field,
                         std::vector<std::string>& problems);

}  // namespace game
