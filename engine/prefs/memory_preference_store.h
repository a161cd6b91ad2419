#pragma once
// The store's values in memory: the cache behind the SQLite store, and the
// whole store where nothing needs to persist.

#include <map>
#include <string>
#include <variant>

#include "engine/prefs/preference_store.h"

namespace engine {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class MemoryPreferenceStore : public PreferenceStore {
 public:
  int getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  bool hasKey(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  void flush() override { ++flushes_; }

  const PreferenceMap& values() const { return values_; }
  void replaceAll(PreferenceMap values) { values_ = std::move(values); }
  int flushCount() const { return flushes_; }

 private:
  PreferenceMap values_;
  int flushes_ = 0;
};

}  // namespace engine
