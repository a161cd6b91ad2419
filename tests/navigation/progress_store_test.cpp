/*
 * Pins down how game progress sits in a preference store: names joined by slashes into one string
 * per key, elevator positions under numbered keys, room and camera position as integers. Each test
 * fills its own in-memory store, calls the progress functions on it, then reads back the stored
 * values and often the flush count. The list functions work on plain strings, and the writers
 * combine them with a store and a flush.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/memory_preference_store.h"
#include "game/flow/progress_store.h"

namespace progress = game::progress;
using engine::MemoryPreferenceStore;

namespace {

TEST(SavedListTest, DecodeKeepsEveryPieceAndAppendJoinsWithOneSlash) {
  struct Case {
    std::string list;
    std::vector<std::string> pieces;
  };
  const std::vector<Case> cases = {
      {"", {""}}, {"X", {"X"}}, {"X/Y", {"X", "Y"}}, {"X//Y/", {"X", "", "Y", ""}}, {"箱A/Box B", {"箱A", "Box B"}},
  };
  for (const Case& c : cases) EXPECT_EQ(progress::decodeList(c.list), c.pieces) << c.list;
  // The inner call appends to an empty list and must give "X" with no leading slash; otherwise the
  // result would be "/X/Y".
  EXPECT_EQ(progress::appendToList(progress::appendToList("", "X"), "Y"), "X/Y");
  EXPECT_EQ(progress::appendToList("X", "X"), "X/X") << "duplicates stand twice";
  EXPECT_EQ(progress::encodeList({"A", "B", "C"}), "A/B/C");
}

TEST(SavedListTest, WritersFlushAndAnEmptyInventoryIsWrittenNotDeleted) {
  MemoryPreferenceStore store;
  progress::appendName(store, progress::kOpenBox, "X");
  progress::appendName(store, progress::kOpenBox, "Y");
  EXPECT_EQ(store.getString(progress::kOpenBox), "X/Y");
  EXPECT_EQ(store.flushCount(), 2);
  progress::appendNames(store, progress::kDeleteItem, {"A", "C"});
  progress::appendNames(store, progress::kDeleteItem, {"B"});
  EXPECT_EQ(store.getString(progress::kDeleteItem), "A/C/B");
  progress::writeList(store, progress::kGetItem, {});
  // The value alone is an empty string, so the key's presence is what shows that the list was
  // written.
  EXPECT_TRUE(store.hasKey(progress::kGetItem));
  EXPECT_EQ(store.getString(progress::kGetItem), "");
}

TEST(ElevatorKeyTest, TheNumberIsAppendedInDecimal) {
  EXPECT_EQ(progress::evPosKey(1), "Key_Now_EvPos1");
  EXPECT_EQ(progress::evPosKey(3), "Key_Now_EvPos3");
  EXPECT_EQ(progress::evPosKey(12), "Key_Now_EvPos12");
}

TEST(SavedGameTest, ProgressKeysAndTheLanguageCountSettingsAndElevatorsDoNot) {
  EXPECT_FALSE(progress::hasSavedGame(MemoryPreferenceStore{}));
  for (const std::string_view key : {progress::kMoveSpeed, progress::kVibrate}) {
    MemoryPreferenceStore store;
    store.setInt(key, 1);
    store.setInt(progress::evPosKey(1), 1);
    EXPECT_FALSE(progress::hasSavedGame(store)) << key;
  }
  for (const std::string_view key : {progress::kGetItem, progress::kDeleteItem, progress::kOpenDoor, progress::kOpenBox,
                                     progress::kNowRoomNum, progress::kNowCameraPosNum, progress::kLanguage}) {
    MemoryPreferenceStore store;
    // The value is 0 on purpose: presence of the key counts, not what it holds.
    store.setInt(key, 0);
    EXPECT_TRUE(progress::hasSavedGame(store)) << key;
  }
}

TEST(NewGameEraseTest, KeepsLanguageAndMoveSpeedOnly) {
  MemoryPreferenceStore store;
  // Nonzero values tell a kept setting from one merely written back as 0.
  store.setInt(progress::kLanguage, 1);
  store.setInt(progress::kMoveSpeed, 2);
  store.setInt(progress::kVibrate, 1);
  store.setInt(progress::kNowRoomNum, 5);
  store.setInt(progress::evPosKey(2), 1);
  store.setString(progress::kOpenDoor, "D1");
  progress::eraseForNewGame(store);
  // Comparing the whole map also catches leftover keys, and the literal names pin the stored
  // spelling.
  const engine::PreferenceMap expected = {{"Key_Language", 1}, {"Key_MoveSpeed", 2}};
  EXPECT_EQ(store.values(), expected);
  EXPECT_EQ(store.flushCount(), 1);

  MemoryPreferenceStore empty;
  progress::eraseForNewGame(empty);
  const engine::PreferenceMap zeros = {{"Key_Language", 0}, {"Key_MoveSpeed", 0}};
  EXPECT_EQ(empty.values(), zeros) << "absent settings are written back as 0";
}

TEST(RoomSaveTest, WritesBothIndicesWithOneFlush) {
  MemoryPreferenceStore store;
  // Two different numbers, so swapped indices would show.
  progress::saveRoomPos(store, 3, 2);
  EXPECT_EQ(store.getInt(progress::kNowRoomNum), 3);
  EXPECT_EQ(store.getInt(progress::kNowCameraPosNum), 2);
  EXPECT_EQ(store.flushCount(), 1);
}

}  // namespace
