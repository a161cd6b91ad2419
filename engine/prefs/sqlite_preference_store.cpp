#include "engine/prefs/sqlite_preference_store.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// "ZEPH": tells our file apart from any other SQLite file.
constexpr int kApplicationId = 0x5A455048;
// Compared with the stored schema text, so it must stay exactly as first written.
constexpr const char* kCreateTable =
    "CREATE TABLE preferences (name TEXT PRIMARY KEY NOT NULL, "
    "int_value INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647), text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL))) STRICT, WITHOUT ROWID";
// Files SQLite keeps next to the database; they travel with it when it is moved aside,
// because a stale log left behind would be replayed into (or deleted by) the new file.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxAsideAttempts = 1000;

struct DbCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string errorText(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

// The first column of the first row, when the query yields one.
bool queryInt(sqlite3* db, const char* sql, int& out) {
  const Statement statement = prepare(db, sql);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
  out = sqlite3_column_int(statement.get(), 0);
  return true;
}

std::string columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

enum class FileKind { New, Ours, Damaged, Foreign, Unavailable };

struct Opened {
  DbHandle handle;  // set only for New and Ours
  FileKind kind = FileKind::Unavailable;
  std::string reason;
  PreferenceMap values;
};

Opened verdict(FileKind kind, std::string reason) {
  Opened opened;
  opened.kind = kind;
  opened.reason = std::move(reason);
  return opened;
}

// Our one table and nothing else.
bool hasOurLayout(sqlite3* db, int schemaObjects) {
  if (schemaObjects != 1) return false;
  const Statement statement = prepare(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND sql = ?1");
  if (!statement) return false;
  sqlite3_bind_text(statement.get(), 1, kCreateTable, -1, SQLITE_STATIC);
  return sqlite3_step(statement.get()) == SQLITE_ROW && sqlite3_column_int(statement.get(), 0) == 1;
}

// Empty when the check passes, else what it found.
std::string integrityProblem(sqlite3* db) {
  const Statement statement = prepare(db, "PRAGMA integrity_check(1)");
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return errorText(db);
  std::string result = columnText(statement.get(), 0);
  if (result == "ok") return {};
  std::replace(result.begin(), result.end(), '\n', ' ');  // one log line
  return result;
}

bool readRow(sqlite3_stmt* row, PreferenceMap& values) {
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
  std::string name = columnText(row, 0);
  const int intType = sqlite3_column_type(row, 1);
  const int textType = sqlite3_column_type(row, 2);
  if (intType == SQLITE_INTEGER && textType == SQLITE_NULL) {
    const sqlite3_int64 value = sqlite3_column_int64(row, 1);
    if (value < INT_MIN || value > INT_MAX) return false;
    values.insert_or_assign(std::move(name), static_cast<int>(value));
    return true;
  }
  if (intType == SQLITE_NULL && textType == SQLITE_TEXT) {
    values.insert_or_assign(std::move(name), columnText(row, 2));
    return true;
  }
  return false;
}

Opened loadValues(sqlite3* db) {
  const Statement statement = prepare(db, "SELECT name, int_value, text_value FROM preferences");
  if (!statement) return verdict(FileKind::Damaged, errorText(db));
  Opened opened = verdict(FileKind::Ours, {});
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    if (!readRow(statement.get(), opened.values)) return verdict(FileKind::Damaged, "a stored value has no valid type");
  }
  if (rc != SQLITE_DONE) return verdict(FileKind::Damaged, errorText(db));
  return opened;
}

// Reads only: nothing is written to a file before it is known to be ours.
Opened inspect(sqlite3* db) {
  int applicationId = 0;
  int objects = 0;
  if (!queryInt(db, "PRAGMA application_id", applicationId)) return verdict(FileKind::Damaged, errorText(db));
  if (!queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) return verdict(FileKind::Damaged, errorText(db));
  if (applicationId == 0 && objects == 0) return verdict(FileKind::New, {});
  if (applicationId != kApplicationId) return verdict(FileKind::Foreign, "it belongs to another program");
  if (!hasOurLayout(db, objects)) return verdict(FileKind::Foreign, "its tables are not the ones this game writes");
  if (std::string problem = integrityProblem(db); !problem.empty()) return verdict(FileKind::Damaged, problem);
  return loadValues(db);
}

// WAL with full sync: a finished commit survives power loss, a killed one leaves no trace.
void configure(sqlite3* db) {
  exec(db, "PRAGMA journal_mode = WAL");
  exec(db, "PRAGMA synchronous = FULL");
}

bool createSchema(sqlite3* db) {
  const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                          "; PRAGMA application_id = " + std::to_string(kApplicationId) + "; COMMIT";
  if (exec(db, sql.c_str())) return true;
  if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
  return false;
}

// A file that is not SQLite at all is judged before SQLite opens it, which could
// otherwise replay or remove the logs lying beside it.
bool hasSqliteHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // missing or unreadable: SQLite creates it or says why not
  char header[16] = {};
  in.read(header, sizeof header);
  const std::streamsize got = in.gcount();
  return got == 0 || (got == sizeof header && std::memcmp(header, "SQLite format 3", sizeof header) == 0);
}

Opened openFile(const std::string& path) {
  if (!hasSqliteHeader(path)) return verdict(FileKind::Damaged, "it is not an SQLite file");
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbHandle handle(raw);
  if (rc != SQLITE_OK) return verdict(FileKind::Unavailable, errorText(handle.get()));
  Opened opened = inspect(handle.get());
  if (opened.kind != FileKind::New && opened.kind != FileKind::Ours) return opened;
  configure(handle.get());
  if (opened.kind == FileKind::New && !createSchema(handle.get())) {
    return verdict(FileKind::Unavailable, errorText(handle.get()));
  }
  opened.handle = std::move(handle);
  return opened;
}

bool pathExists(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

bool anyExists(const std::string& base) {
  if (pathExists(base)) return true;
  for (const char* suffix : kCompanions) {
    if (pathExists(base + suffix)) return true;
  }
  return false;
}

// 0 on success, else errno; EEXIST when the target is taken.
int moveWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // The file system cannot rename without replacing: link refuses a taken name too.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

std::string timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

void moveCompanions(const std::string& path, const std::string& aside, std::vector<std::string>& messages) {
  for (const char* suffix : kCompanions) {
    const std::string from = path + suffix;
    if (!pathExists(from)) continue;
    if (const int error = moveWithoutReplacing(from, aside + suffix); error != 0) {
      messages.push_back("Could not move " + from + " to " + aside + suffix + ": " + std::strerror(error));
    }
  }
}

// Moves the file and its companions to a fresh name beside it; the new path, or empty when it could not.
std::string moveAside(const std::string& path, const std::string& label, std::vector<std::string>& messages) {
  const std::string base = path + "." + label + "-" + timestamp();
  for (int attempt = 1; attempt <= kMaxAsideAttempts; ++attempt) {
    std::string aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (anyExists(aside)) continue;
    const int error = moveWithoutReplacing(path, aside);
    if (error == EEXIST) continue;
    if (error != 0) {
      messages.push_back("Could not move " + path + " to " + aside + ": " + std::strerror(error));
      return {};
    }
    moveCompanions(path, aside, messages);
    return aside;
  }
  messages.push_back("Could not find a free name beside " + path + " to move it to");
  return {};
}

// Puts an unusable file out of the way and opens a fresh one in its place.
Opened replaceUnusable(const std::string& path, Opened unusable, std::vector<std::string>& messages) {
  const bool damaged = unusable.kind == FileKind::Damaged;
  const std::string what = damaged ? " is damaged (" : " is not this game's preferences file (";
  const std::string aside = moveAside(path, damaged ? "damaged" : "foreign", messages);
  if (aside.empty()) {
    messages.push_back("Preferences file " + path + what + unusable.reason +
                       "); it stays where it is and preferences are kept in memory only");
    return verdict(FileKind::Unavailable, "the file in the way could not be moved");
  }
  messages.push_back("Preferences file " + path + what + unusable.reason + "); moved it to " + aside +
                     " and started with empty preferences");
  return openFile(path);
}

std::string createParentFolder(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) return {};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return error ? "Could not create the folder " + folder.string() + ": " + error.message() : std::string();
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string homeDir() {
  if (std::string home = environment("HOME"); !home.empty()) return home;
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? entry->pw_dir : ".";
}

}  // namespace

struct SqlitePreferenceStore::Db {
  DbHandle handle;  // declared first: closed after the statements are finalised
  Statement clear;
  Statement insert;

  // Takes over an opened file; null (with the reason set) when there is none to take.
  static std::unique_ptr<Db> attach(Opened& opened) {
    if (!opened.handle) return nullptr;
    auto db = std::make_unique<Db>();
    db->clear = prepare(opened.handle.get(), "DELETE FROM preferences");
    db->insert =
        prepare(opened.handle.get(), "INSERT INTO preferences (name, int_value, text_value) VALUES (?1, ?2, ?3)");
    if (!db->clear || !db->insert) {
      opened.reason = errorText(opened.handle.get());
      return nullptr;
    }
    db->handle = std::move(opened.handle);
    return db;
  }

  // The longest string SQLite takes, less room for the rest of a row.
  std::size_t longestEntry() const {
    constexpr int kRowOverhead = 64;
    const int limit = sqlite3_limit(handle.get(), SQLITE_LIMIT_LENGTH, -1);
    return limit > kRowOverhead ? static_cast<std::size_t>(limit - kRowOverhead) : 0;
  }

  // The file was deleted or replaced since it was opened: writing on would go nowhere.
  bool hasMoved() const {
    int moved = 0;
    return sqlite3_file_control(handle.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
  }

  bool insertRow(const std::string& name, const PreferenceValue& value) {
    sqlite3_stmt* statement = insert.get();
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
      sqlite3_bind_int(statement, 2, *number);
      sqlite3_bind_null(statement, 3);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_null(statement, 2);
      sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
  }

  bool writeRows(const PreferenceMap& values) {
    sqlite3_reset(clear.get());
    if (sqlite3_step(clear.get()) != SQLITE_DONE) return false;
    sqlite3_reset(clear.get());
    for (const auto& [name, value] : values) {
      if (!insertRow(name, value)) return false;
    }
    return true;
  }

  // Replaces the file's contents with values in one transaction; the error, or empty.
  std::string writeAll(const PreferenceMap& values) {
    sqlite3* db = handle.get();
    if (exec(db, "BEGIN IMMEDIATE") && writeRows(values) && exec(db, "COMMIT")) return {};
    std::string error = errorText(db);
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return error;
  }
};

std::string defaultDataDir() {
  const std::string dataHome = environment("XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome.front() == '/') return dataHome + "/zephtara";
  return homeDir() + "/.local/share/zephtara";
}

std::string preferencesPath(const std::string& dataDir) { return dataDir + "/preferences.sqlite"; }

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::string& path,
                                                                   std::vector<std::string>& messages) {
  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore());
  store->path_ = path;
  if (std::string error = createParentFolder(path); !error.empty()) {
    messages.push_back(std::move(error));
    return store;
  }
  Opened opened = openFile(path);
  if (opened.kind == FileKind::Damaged || opened.kind == FileKind::Foreign) {
    opened = replaceUnusable(path, std::move(opened), messages);
  }
  store->db_ = Db::attach(opened);
  if (!store->db_) {
    messages.push_back("Could not open preferences file " + path + " (" + opened.reason +
                       "); preferences are kept in memory until it can be written");
    return store;
  }
  store->saved_ = opened.values;
  store->values_.replaceAll(std::move(opened.values));
  return store;
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

int SqlitePreferenceStore::getInt(std::string_view key) const { return values_.getInt(key); }
std::string SqlitePreferenceStore::getString(std::string_view key) const { return values_.getString(key); }
bool SqlitePreferenceStore::hasKey(std::string_view key) const { return values_.hasKey(key); }
void SqlitePreferenceStore::setInt(std::string_view key, int value) { values_.setInt(key, value); }
void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) { values_.setString(key, value); }
void SqlitePreferenceStore::deleteKey(std::string_view key) { values_.deleteKey(key); }
void SqlitePreferenceStore::deleteAll() { values_.deleteAll(); }

void SqlitePreferenceStore::setMaxEntryBytes(std::size_t bytes) { maxEntryBytes_ = bytes; }

namespace {

std::size_t entryBytes(const std::string& key, const PreferenceValue& value) {
  const std::string* text = std::get_if<std::string>(&value);
  return key.size() + (text ? text->size() : sizeof(int));
}

}  // namespace

// The values to write: each entry too long to save keeps what the file held
// for it (or stays out), so that one value never stops the others being saved.
PreferenceMap SqlitePreferenceStore::valuesThatFit() {
  const std::size_t longest = maxEntryBytes_ ? std::min(maxEntryBytes_, db_->longestEntry()) : db_->longestEntry();
  PreferenceMap out;
  std::set<std::string, std::less<>> tooLarge;
  for (const auto& [key, value] : values_.values()) {
    if (entryBytes(key, value) <= longest) {
      out.emplace(key, value);
      continue;
    }
    if (const auto old = saved_.find(key); old != saved_.end()) out.emplace(key, old->second);
    tooLarge.insert(key);
    if (!tooLarge_.count(key) && log_)
      log_->error("Could not save preferences key " + key + " to " + path_ + ": its value is too large (" +
                  std::to_string(entryBytes(key, value)) + " bytes, at most " + std::to_string(longest) +
                  "); the file keeps the value saved before");
  }
  tooLarge_ = std::move(tooLarge);
  return out;
}

void SqlitePreferenceStore::flush() {
  if (!db_ || db_->hasMoved()) reconnect();
  if (db_) {
    PreferenceMap values = valuesThatFit();
    lastError_ = db_->writeAll(values);
    if (lastError_.empty()) saved_ = std::move(values);
    else lastError_ = "Could not save preferences to " + path_ + ": " + lastError_;
  }
  // The game never hears of a failed save; the log is where the player's trouble shows.
  if (log_ && !lastError_.empty()) log_->error(lastError_);
}

// Opens the file again, but never overwrites one that is not ours: that waits for the next start.
void SqlitePreferenceStore::reconnect() {
  db_.reset();
  Opened opened = openFile(path_);
  db_ = Db::attach(opened);
  if (db_) {
    saved_ = std::move(opened.values);
    return;
  }
  const std::string reason = opened.kind == FileKind::Damaged   ? "the file there is damaged: " + opened.reason
                             : opened.kind == FileKind::Foreign ? "the file there is not ours: " + opened.reason
                                                                : opened.reason;
  lastError_ = "Could not save preferences to " + path_ + ": " + reason;
}

}  // namespace engine
