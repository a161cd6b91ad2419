#pragma once
// The preference store in one SQLite file. Values live in memory; flush writes
// them in one transaction, so a process killed at any moment leaves a file that
// holds exactly what the last finished flush wrote.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/memory_preference_store.h"

namespace engine {

// $XDG_DATA_HOME/zephtara, or ~/.local/share/zephtara.
std::string defaultDataDir();
// The store's file inside a data folder.
std::string preferencesPath(const std::string& dataDir);

class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Opens or creates the file (and its folder). A damaged or foreign file is
  // moved aside (never deleted) and the store starts empty; messages receives a
  // line for that and for any other trouble, for the engine log. Never null: a
  // store whose file cannot be opened keeps its values in memory, and every
  // flush tries the file again.
  static std::unique_ptr<SqlitePreferenceStore> open(const std::string& path, std::vector<std::string>& messages);
  ~SqlitePreferenceStore() override;

  int getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  bool hasKey(std::string_view key) const override;
  void setInt(std::string_view key, int value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void deleteAll() override;
  void flush() override;

  const std::string& path() const { return path_; }
  // Where failed flushes are reported (the engine log), if anywhere.
  void setLog(Log* log) override { log_ = log; }
  // The longest key and value together that a flush writes (default: what
  // SQLite takes). A longer one is left out: the file keeps the value it held.
  void setMaxEntryBytes(std::size_t bytes);
  const PreferenceMap& values() const { return values_.values(); }
  // The last flush failure (disk full, file gone), empty when none.
  const std::string& lastError() const { return lastError_; }

 private:
  SqlitePreferenceStore() = default;
  struct Db;
  void reconnect();
  PreferenceMap valuesThatFit();
  std::string path_;
  MemoryPreferenceStore values_;
  PreferenceMap saved_;                          // what the file holds since the last flush
  std::set<std::string, std::less<>> tooLarge_;  // keys left out, each reported once
  std::size_t maxEntryBytes_ = 0;                // 0: SQLite's own limit
  std::unique_ptr<Db> db_;
  std::string lastError_;
  Log* log_ = nullptr;
};

}  // namespace engine
