/*
 * Builds the save format on plain string and integer preferences. A list is one string: the append
 * functions read it, extend it and write it back, while writeList replaces it whole. Names are
 * joined without escaping, so a name that holds the separator comes back as several pieces.
 */
#include "game/flow/progress_store.h"

#include <array>

namespace game::progress {

// Elevator 3 gives "Key_Now_EvPos3".
std::string evPosKey(int elevatorNumber) { return std::string(kNowEvPosPrefix) + std::to_string(elevatorNumber); }

std::vector<std::string> decodeList(std::string_view list) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  while (true) {
    const std::size_t end = list.find(kListSeparator, begin);
    if (end == std::string_view::npos) {
      // The rest after the last separator is a piece even when empty: "a/b" gives "a" and "b",
      // "a/" gives "a" and "".
      pieces.emplace_back(list.substr(begin));
      return pieces;
    }
    pieces.emplace_back(list.substr(begin, end - begin));
    begin = end + 1;
  }
}

std::string encodeList(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined = appendToList(joined, name);
  return joined;
}

std::string appendToList(std::string_view list, std::string_view name) {
  // No separator before the first name. An empty name at the front therefore leaves no trace: ""
  // then "a" encodes as "a".
  if (list.empty()) return std::string(name);
  std::string joined(list);
  joined += kListSeparator;
  joined += name;
  return joined;
}

void appendName(engine::PreferenceStore& store, std::string_view key, std::string_view name) {
  store.setString(key, appendToList(store.getString(key), name));
  store.flush();
}

void appendNames(engine::PreferenceStore& store, std::string_view key, const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::string list = store.getString(key);
  for (const std::string& name : names) list = appendToList(list, name);
  store.setString(key, list);
  store.flush();
}

void writeList(engine::PreferenceStore& store, std::string_view key, const std::vector<std::string>& names) {
  store.setString(key, encodeList(names));
  store.flush();
}

void saveRoomPos(engine::PreferenceStore& store, int roomNum, int cameraPosNum) {
  store.setInt(kNowRoomNum, roomNum);
  store.setInt(kNowCameraPosNum, cameraPosNum);
  store.flush();
}

bool hasSavedGame(const engine::PreferenceStore& store) {
  // Move speed, vibration and the elevator stops alone do not make a saved game.
  static constexpr std::array<std::string_view, 7> kProgressKeys = {kGetItem,    kDeleteItem,      kOpenDoor, kOpenBox,
                                                                    kNowRoomNum, kNowCameraPosNum, kLanguage};
  // Presence counts, not the value: a held list saved as "" is still a saved game.
  for (const std::string_view key : kProgressKeys)
    if (store.hasKey(key)) return true;
  return false;
}

void eraseForNewGame(engine::PreferenceStore& store) {
  // Both values must be read before deleteAll removes them with the rest.
  const int language = store.getInt(kLanguage);
  const int moveSpeed = store.getInt(kMoveSpeed);
  store.deleteAll();
  store.setInt(kLanguage, language);
  store.setInt(kMoveSpeed, moveSpeed);
  store.flush();
}

}  // namespace game::progress
