#pragma once
// The key-value preference store the game keeps all progress and settings in.
// Reads never fail: an absent key, or one holding the other type, reads as 0 or "".
// Writes stay in memory until flush, which makes them durable in one step.

#include <string>
#include <string_view>

namespace engine {

class Log;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual int getInt(std::string_view key) const = 0;
  virtual std::string getString(std::string_view key) const = 0;
  virtual bool hasKey(std::string_view key) const = 0;
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void deleteKey(std::string_view key) = 0;
  virtual void deleteAll() = 0;
  virtual void flush() = 0;
  // Where a store that can fail to save reports it (the engine log); the game never hears of it.
  virtual void setLog(Log* /*log*/) {}
};

}  // namespace engine
