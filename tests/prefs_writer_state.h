#pragma once
// What the store writer saves for each counter. Shared by the writer and the
// test that kills it: after any kill the file must hold exactly one of these.

#include <string>

#include "engine/prefs/memory_preference_store.h"

namespace prefswriter {

inline constexpr const char* kCounterKey = "counter";

inline engine::PreferenceMap stateFor(int counter) {
  engine::PreferenceMap state{{kCounterKey, counter}};
  for (int i = 0; i < 4; ++i) {
    // Lengths change with the counter, so that each flush rewrites several pages.
    const auto length = static_cast<std::size_t>(200 + (counter * 7919LL + i * 104729LL) % 3000);
    const char fill = static_cast<char>('a' + (counter + i) % 26);
    state.emplace("text" + std::to_string(i), std::string(length, fill) + std::to_string(counter));
  }
  // A key that comes and goes: a flush must also remove what was deleted.
  if (counter % 2 == 1) state.emplace("odd", "yes");
  return state;
}

inline void save(engine::PreferenceStore& store, int counter) {
  store.deleteAll();
  for (const auto& [key, value] : stateFor(counter)) {
    if (const int* number = std::get_if<int>(&value)) {
      store.setInt(key, *number);
    } else {
      store.setString(key, std::get<std::string>(value));
    }
  }
  store.flush();
}

}  // namespace prefswriter
