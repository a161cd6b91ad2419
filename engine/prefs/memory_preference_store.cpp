/*
 * Keeps a single map entry for each key, an int or a string, so the latest write also decides
 * which getter finds the value.
 */
#include "engine/prefs/memory_preference_store.h"

namespace engine {

int MemoryPreferenceStore::getInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0;
  // get_if gives null when the entry holds a string, so this can return 0 while hasKey is true.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : 0;
}

std::string MemoryPreferenceStore::getString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return {};
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string();
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPreferenceStore::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryPreferenceStore::deleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Erasing end() is undefined, so an absent key has to be caught here.
  if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::deleteAll() { values_.clear(); }

}  // namespace engine
