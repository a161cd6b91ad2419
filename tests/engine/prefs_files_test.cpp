/*
 * Checks what opening a preference store does with a file it cannot use: the file is renamed with
 * a label, "damaged" or "foreign", and an empty store takes its place. The maker functions build
 * such files at a scratch path and return their bytes, which the parameterized test writes to the
 * store's real path before opening it. The remaining tests cover an empty file, repeated damage
 * and the log files that lie beside a database.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "prefs_test_support.h"

using engine::PreferenceMap;
using engine::SqlitePreferenceStore;
using prefstest::namesStartingWith;
using prefstest::openClean;
using prefstest::readBytes;
using prefstest::TempDir;
using prefstest::writeBytes;

namespace {

// SQLite names these files after the database plus a suffix. A name that is nothing but the suffix
// does not count.
bool isCompanion(const std::string& name) {
  for (const std::string suffix : {"-wal", "-shm", "-journal"}) {
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      return true;
  }
  return false;
}

// Full paths of the files moved aside under a label, without their companions.
std::vector<std::string> movedAside(const TempDir& dir, const std::string& label) {
  std::vector<std::string> paths;
  // A companion moved with its database has the same prefix, so without the filter one moved
  // database could count as several.
  for (const std::string& name : namesStartingWith(dir.path(), "preferences.sqlite." + label + "-")) {
    if (!isCompanion(name)) paths.push_back(dir.path() + "/" + name);
  }
  return paths;
}

// Goes through SQLite directly, past the store's own checks. A failed ASSERT_EQ returns from this
// function only, and the caller carries on.
void runSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Differs from dir.file(), so building a case leaves nothing at the path under test.
std::string scratchPath(const TempDir& dir) { return dir.path() + "/scratch.sqlite"; }

// A healthy store file with values big enough to fill several pages.
void writeHealthyStore(const std::string& path) {
  // Eight values of 3000 bytes make 24000, more than five pages of 4096. The store closes on
  // return, before callers read the file.
  auto store = openClean(path);
  for (int i = 0; i < 8; ++i)
    store->setString("Key_" + std::to_string(i), std::string(3000, static_cast<char>('a' + i)));
  store->flush();
}

std::string garbage(const TempDir&) { return "these bytes were never a database\n"; }

std::string otherProgramsDatabase(const TempDir& dir) {
  runSql(scratchPath(dir), "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('p', 10)");
  return readBytes(scratchPath(dir));
}

std::string ourMarkOnAnotherLayout(const TempDir& dir) {
  writeHealthyStore(scratchPath(dir));
  // The file stays a sound database made by the store, so only the extra column can give it away.
  runSql(scratchPath(dir), "ALTER TABLE preferences ADD COLUMN note TEXT");
  return readBytes(scratchPath(dir));
}

std::string storeWithAWrecked2ndPage(const TempDir& dir) {
  writeHealthyStore(scratchPath(dir));
  std::string bytes = readBytes(scratchPath(dir));
  constexpr std::size_t kPage = 4096;
  // Overwrites bytes 4096 to 8191 and keeps the file's length. The first page, with the SQLite
  // header, stays intact, so the damage shows only further in.
  bytes.replace(kPage, kPage, kPage, '\x5a');
  return bytes;
}

// Its values all read back, but pages it no longer uses are wrecked.
std::string storeWithAWreckedFreeList(const TempDir& dir) {
  {
    // The inner block closes this store before the file's bytes are read.
    auto store = openClean(scratchPath(dir));
    for (int i = 0; i < 8; ++i) store->setString("Key_" + std::to_string(i), std::string(3000, 'f'));
    store->flush();
    // Frees the pages that held the long values; the one small value written next leaves free
    // pages over.
    store->deleteAll();
    store->setInt("Key_Language", 1);
    store->flush();
  }
  std::string bytes = readBytes(scratchPath(dir));
  constexpr std::size_t kPage = 4096;
  const auto byteAt = [&](std::size_t offset) {
    // Through unsigned char, since a byte of 0x80 or more could otherwise turn negative and spoil
    // the sum.
    return static_cast<std::size_t>(static_cast<unsigned char>(bytes[offset]));
  };
  // The SQLite header keeps the number of the first free page at offset 32, highest byte first; 0
  // means there is none.
  const std::size_t firstFreePage = byteAt(32) << 24 | byteAt(33) << 16 | byteAt(34) << 8 | byteAt(35);
  EXPECT_GT(firstFreePage, 1u);
  // Pages count from 1, so page 3 would start at byte 8192.
  bytes.replace((firstFreePage - 1) * kPage, kPage, kPage, '\x5a');
  return bytes;
}

std::string storeWithAnImpossibleValue(const TempDir& dir) {
  writeHealthyStore(scratchPath(dir));
  runSql(scratchPath(dir),
         "PRAGMA ignore_check_constraints = 1; INSERT INTO preferences VALUES ('Key_Now_roomNum', 99999999999, NULL)");
  return readBytes(scratchPath(dir));
}

struct UnusableCase {
  const char* name;
  std::string (*make)(const TempDir&);
  const char* label;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of its raw
// bytes.
void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class PrefsUnusableFile : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(PrefsUnusableFile, IsMovedAsideWholeAndTheStoreStartsEmpty) {
  TempDir dir;
  const std::string original = GetParam().make(dir);
  writeBytes(dir.file(), original);

  std::vector<std::string> messages;
  auto store = SqlitePreferenceStore::open(dir.file(), messages);

  const std::vector<std::string> moved = movedAside(dir, GetParam().label);
  // Must stop the test on failure, because moved[0] is read next.
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(readBytes(moved[0]), original);
  ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
  EXPECT_EQ(messages[0].find('\n'), std::string::npos) << messages[0];
  // The trailing space matters: the new path also begins with dir.file(), but goes on with a dot,
  // so it cannot satisfy this check.
  EXPECT_NE(messages[0].find(dir.file() + " "), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find(moved[0]), std::string::npos) << messages[0];
  EXPECT_TRUE(store->values().empty());

  store->setInt("Key_Language", 1);
  store->flush();
  EXPECT_EQ(store->lastError(), "");
  store.reset();
  EXPECT_EQ(openClean(dir.file())->values(), (PreferenceMap{{"Key_Language", 1}}));
}

// Broken pages and impossible values count as damaged; sound databases with another layout count
// as foreign.
INSTANTIATE_TEST_SUITE_P(Files, PrefsUnusableFile,
                         ::testing::Values(UnusableCase{"Garbage", garbage, "damaged"},
                                           UnusableCase{"WreckedPage", storeWithAWrecked2ndPage, "damaged"},
                                           UnusableCase{"WreckedFreeList", storeWithAWreckedFreeList, "damaged"},
                                           UnusableCase{"ImpossibleValue", storeWithAnImpossibleValue, "damaged"},
                                           UnusableCase{"OtherProgram", otherProgramsDatabase, "foreign"},
                                           UnusableCase{"OtherLayout", ourMarkOnAnotherLayout, "foreign"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefsFiles, ZeroLengthFileIsANewStore) {
  TempDir dir;
  writeBytes(dir.file(), "");
  {
    auto store = openClean(dir.file());
    EXPECT_TRUE(store->values().empty());
    store->setInt("Key_MoveSpeed", 2);
    store->flush();
    EXPECT_EQ(store->lastError(), "");
  }
  // Nothing was moved aside, so the empty file was used as it was.
  EXPECT_TRUE(namesStartingWith(dir.path(), "preferences.sqlite.").empty());
  EXPECT_EQ(openClean(dir.file())->getInt("Key_MoveSpeed"), 2);
}

TEST(PrefsFiles, EveryDamagedFileKeepsItsOwnName) {
  TempDir dir;
  std::vector<std::string> written;
  // Each round puts a new bad file at the same path. The opens follow one another at once, so the
  // names must differ even then.
  for (int round = 0; round < 3; ++round) {
    written.push_back("damaged copy " + std::to_string(round));
    writeBytes(dir.file(), written.back());
    std::vector<std::string> messages;
    SqlitePreferenceStore::open(dir.file(), messages);
  }
  std::vector<std::string> kept;
  for (const std::string& path : movedAside(dir, "damaged")) kept.push_back(readBytes(path));
  // Folder order need not be the order of writing; the written texts already ascend by their round
  // number.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, written);
}

TEST(PrefsFiles, LogsBesideADamagedFileMoveWithIt) {
  TempDir dir;
  writeBytes(dir.file(), "not a database");
  writeBytes(dir.file() + "-wal", "its write-ahead log");
  writeBytes(dir.file() + "-journal", "its journal");
  std::vector<std::string> messages;
  const auto store = SqlitePreferenceStore::open(dir.file(), messages);

  const std::vector<std::string> moved = movedAside(dir, "damaged");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(readBytes(moved[0] + "-wal"), "its write-ahead log");
  EXPECT_EQ(readBytes(moved[0] + "-journal"), "its journal");
  // SQLite pairs a journal with a database by name, so one left here would be taken for the new
  // store's.
  EXPECT_FALSE(std::filesystem::exists(dir.file() + "-journal"));
}

}  // namespace
