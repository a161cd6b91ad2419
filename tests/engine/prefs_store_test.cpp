/*
 * Checks the preference store's values, the folder it picks and its behaviour when saving fails.
 * Writes change memory at once and reach the file on flush, so the tests look at the open store
 * and then open the file again to see what was saved. The failure tests share a fixture whose
 * memory is one write ahead of its file, which shows whether a failed flush loses either side.
 * Helper classes change the environment or the process limits and put them back when their scope
 * ends.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "prefs_test_support.h"

using engine::PreferenceMap;
using prefstest::openClean;
using prefstest::TempDir;

namespace {

// Covers the edges: both ends of int, a stored zero and empty string, a key that changes type,
// text beyond ASCII, and a key whose quote would break an SQL statement it was pasted into.
void fillMixedValues(engine::PreferenceStore& store) {
  store.setInt("Key_Language", 1);
  store.setInt("Key_Now_roomNum", 0);
  store.setInt("Low", INT_MIN);
  store.setInt("High", INT_MAX);
  store.setString("Key_Open_Box", "Box_A/Box_B");
  store.setString("Key_Get_Item", "");
  store.setString("Retyped", "text first");
  store.setInt("Retyped", 42);
  store.setString("名前", "正解");
  store.setString("it's'); DROP TABLE preferences; --", "quoted");
}

struct Reading {
  const char* key;
  int asInt;
  const char* asString;
  bool present;
};

// A stored 0 reads the same as an absent key, so the last column is what tells them apart.
// "key_language" is absent because keys are case-sensitive.
const Reading kMixedReadings[] = {
    {"Key_Language", 1, "", true},
    {"Key_Now_roomNum", 0, "", true},
    {"Low", INT_MIN, "", true},
    {"High", INT_MAX, "", true},
    {"Key_Open_Box", 0, "Box_A/Box_B", true},
    {"Key_Get_Item", 0, "", true},
    {"Retyped", 42, "", true},
    {"名前", 0, "正解", true},
    {"it's'); DROP TABLE preferences; --", 0, "quoted", true},
    {"Key_Vibrate", 0, "", false},
    {"key_language", 0, "", false},
};

void expectMixedReadings(const engine::PreferenceStore& store, const std::string& stage) {
  for (const Reading& reading : kMixedReadings) {
    SCOPED_TRACE(stage + ": " + reading.key);
    EXPECT_EQ(store.getInt(reading.key), reading.asInt);
    EXPECT_EQ(store.getString(reading.key), reading.asString);
    EXPECT_EQ(store.hasKey(reading.key), reading.present);
  }
}

// Returns a copy, as the store opened here is gone when the call ends.
PreferenceMap reopenedValues(const TempDir& dir) { return openClean(dir.file())->values(); }

TEST(PrefsValues, ReadTypedWithZeroAndEmptyForAbsentOrOtherType) {
  TempDir dir;
  {
    auto store = openClean(dir.file());
    fillMixedValues(*store);
    expectMixedReadings(*store, "in memory");
    store->flush();
    EXPECT_EQ(store->lastError(), "");
  }
  expectMixedReadings(*openClean(dir.file()), "reopened");
}

TEST(PrefsValues, OnlyFlushedWritesReachTheFile) {
  TempDir dir;
  {
    auto store = openClean(dir.file());
    store->setString("Key_Open_Door", "Door_A");
    store->flush();
    store->setString("Key_Open_Door", "Door_A/Door_B");
    store->setInt("Key_MoveSpeed", 2);
  }
  // The two writes after the flush are lost: closing the store does not save them.
  EXPECT_EQ(reopenedValues(dir), (PreferenceMap{{"Key_Open_Door", "Door_A"}}));
}

TEST(PrefsValues, DeletionsReachTheFileOnFlush) {
  TempDir dir;
  auto store = openClean(dir.file());
  fillMixedValues(*store);
  store->flush();

  store->deleteKey("Key_Open_Box");
  store->flush();
  PreferenceMap expected = store->values();
  // Without this, a deletion that did nothing in memory or in the file would pass the comparison
  // below.
  EXPECT_EQ(expected.count("Key_Open_Box"), 0u);
  EXPECT_EQ(reopenedValues(dir), expected);

  // The new-game erase: everything goes but what is written back.
  store->deleteAll();
  EXPECT_FALSE(store->hasKey("Key_Language"));
  store->setInt("Key_Language", 1);
  store->flush();
  EXPECT_EQ(reopenedValues(dir), (PreferenceMap{{"Key_Language", 1}}));
}

// Sets or unsets one environment variable for a scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, since setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Keeps the pointer only, so the name must outlive this object; the callers pass literals.
  const char* name_;
  // Empty means the variable was unset, which differs from set to an empty string.
  std::optional<std::string> old_;
};

TEST(PrefsDataDir, UsesXdgDataHomeOnlyWhenItIsAbsolute) {
  // Fixes the fallback, so the expected paths do not depend on who runs the test.
  const ScopedEnv home("HOME", "/home/player");
  struct Case {
    const char* xdgDataHome;  // null: unset
    const char* expected;
  };
  const Case cases[] = {
      {"/srv/data", "/srv/data/zephtara"},
      {"relative/data", "/home/player/.local/share/zephtara"},
      {"", "/home/player/.local/share/zephtara"},
      {nullptr, "/home/player/.local/share/zephtara"},
  };
  for (const Case& c : cases) {
    // Restored at the end of each round, so no case sees the value of the one before.
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(engine::defaultDataDir(), c.expected) << (c.xdgDataHome ? c.xdgDataHome : "(unset)");
  }
}

TEST(PrefsDataDir, OpenCreatesMissingFolders) {
  TempDir dir;
  // Neither "share" nor "zephtara" exists yet, so opening has two levels to create.
  const std::string file = engine::preferencesPath(dir.path() + "/share/zephtara");
  {
    auto store = openClean(file);
    store->setInt("Key_Vibrate", 1);
    store->flush();
    EXPECT_EQ(store->lastError(), "");
  }
  EXPECT_EQ(openClean(file)->getInt("Key_Vibrate"), 1);
}

// Every write to a file fails while it lives, as on a full disk.
class NoRoomForWrites {
 public:
  NoRoomForWrites() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // By default this signal ends the process; ignored, it lets the write return an error that the
    // store can report.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit none = old_;
    // Lowers the soft limit only. The hard limit stays, so the destructor may raise the soft one
    // again.
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  // The limit goes back first, so no write can meet it once the old handler is active.
  ~NoRoomForWrites() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  NoRoomForWrites(const NoRoomForWrites&) = delete;
  NoRoomForWrites& operator=(const NoRoomForWrites&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

// A store whose file holds "Box_A" while memory already holds "Box_A/Box_B".
class PrefsFlushFailure : public ::testing::Test {
 protected:
  void SetUp() override {
    store = openClean(file);
    store->setString("Key_Open_Box", "Box_A");
    store->flush();
    store->setString("Key_Open_Box", "Box_A/Box_B");
    log.setEcho(false);
    store->setLog(&log);
  }
  // Memory must keep the newer value after a failed flush, or there would be nothing left to
  // retry.
  void expectFailedButKept() {
    EXPECT_NE(store->lastError(), "");
    EXPECT_TRUE(log.contains(store->lastError())) << "a failed save reaches the engine log";
    EXPECT_EQ(store->getString("Key_Open_Box"), "Box_A/Box_B");
  }
  // No value is set again here, so the flush must still know of the change that failed to save.
  // The store is closed before the file is read back.
  void expectRetrySaves() {
    store->flush();
    EXPECT_EQ(store->lastError(), "");
    store.reset();
    EXPECT_EQ(openClean(file)->getString("Key_Open_Box"), "Box_A/Box_B");
  }

  // The order matters: folder and file are built from dir, and members are destroyed in reverse,
  // so the store closes before dir deletes its folder.
  TempDir dir;
  const std::string folder = dir.path() + "/zephtara";
  const std::string file = engine::preferencesPath(folder);
  std::unique_ptr<engine::SqlitePreferenceStore> store;
  engine::Log log;
};

TEST_F(PrefsFlushFailure, RefusedWriteLeavesTheLastFlushInTheFile) {
  {
    // The limit covers the whole process, so its scope holds just the flush and ends before the
    // checks open or write files.
    const NoRoomForWrites full;
    store->flush();
  }
  expectFailedButKept();
  EXPECT_EQ(openClean(file)->getString("Key_Open_Box"), "Box_A");
  expectRetrySaves();
}

TEST_F(PrefsFlushFailure, RemovedFolderFailsUntilItIsBack) {
  std::filesystem::remove_all(folder);
  store->flush();
  expectFailedButKept();
  // The flush must not create the folder again by itself, though opening a store does.
  EXPECT_FALSE(std::filesystem::exists(folder));
  std::filesystem::create_directories(folder);
  expectRetrySaves();
}

// One value too large to save neither stops the others nor reaches the file;
// it is reported once, not at every later save.
TEST_F(PrefsFlushFailure, AValueTooLargeToSaveKeepsItsSavedValueWhileTheRestSaves) {
  // The 200-byte value below exceeds this limit, while the other entries fit.
  store->setMaxEntryBytes(100);
  store->setString("Key_Open_Box", std::string(200, 'x'));
  store->setInt("Key_Language", 1);
  store->flush();
  store->setInt("Key_MoveSpeed", 2);
  // The large value is still in memory at this second save, which must not report it again.
  store->flush();
  EXPECT_EQ(store->lastError(), "");
  EXPECT_EQ(store->getString("Key_Open_Box"), std::string(200, 'x')) << "the game plays on with what it wrote";
  const auto reports = std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogLine& line) {
    return line.text.find("Key_Open_Box") != std::string::npos && line.text.find("too large") != std::string::npos;
  });
  EXPECT_EQ(reports, 1);
  store.reset();
  // "Box_A" is the value flushed in SetUp; neither "Box_A/Box_B" nor the long string ever reached
  // the file.
  EXPECT_EQ(openClean(file)->values(),
            (PreferenceMap{{"Key_Open_Box", "Box_A"}, {"Key_Language", 1}, {"Key_MoveSpeed", 2}}));
}

TEST_F(PrefsFlushFailure, FileReplacedByAnotherIsNeverOverwritten) {
  // Removing and then writing puts a different file at the path while the store is still open.
  std::filesystem::remove(file);
  prefstest::writeBytes(file, "the player's own notes");
  store->flush();
  expectFailedButKept();
  EXPECT_EQ(prefstest::readBytes(file), "the player's own notes");
}

}  // namespace
