#pragma once
// The game's progress and settings in the preference store: the keys, the
// "/"-joined name lists, the room and viewpoint save, the saved-game test and
// the new-game erase. Every writer here flushes at once after its last write.

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace game::progress {

inline constexpr std::string_view kOpenBox = "Key_Open_Box";
inline constexpr std::string_view kOpenDoor = "Key_Open_Door";
inline constexpr std::string_view kGetItem = "Key_Get_Item";
inline constexpr std::string_view kDeleteItem = "Key_Delete_Item";
inline constexpr std::string_view kNowRoomNum = "Key_Now_roomNum";
inline constexpr std::string_view kNowCameraPosNum = "Key_Now_cameraPosNum";
inline constexpr std::string_view kNowEvPosPrefix = "Key_Now_EvPos";
inline constexpr std::string_view kLanguage = "Key_Language";
inline constexpr std::string_view kMoveSpeed = "Key_MoveSpeed";
inline constexpr std::string_view kVibrate = "Key_Vibrate";

inline constexpr char kListSeparator = '/';

// The stop key of one elevator: the prefix followed by the decimal digits of its number.
std::string evPosKey(int elevatorNumber);

// Splits a saved list at every "/", keeping empty pieces; "" gives one empty piece.
std::vector<std::string> decodeList(std::string_view list);
// Joins names with "/" ("" for none).
std::string encodeList(const std::vector<std::string>& names);
// The list with name added at the end; duplicates stand twice.
std::string appendToList(std::string_view list, std::string_view name);

// Appends name to the list under key and flushes (opened boxes and doors).
void appendName(engine::PreferenceStore& store, std::string_view key, std::string_view name);
// Appends each name in order, writing once, and flushes (consumed items).
void appendNames(engine::PreferenceStore& store, std::string_view key, const std::vector<std::string>& names);
// Rewrites the list under key whole (an empty list is written as "") and flushes.
void writeList(engine::PreferenceStore& store, std::string_view key, const std::vector<std::string>& names);

// Current room and viewpoint, one flush after both.
void saveRoomPos(engine::PreferenceStore& store, int roomNum, int cameraPosNum);

// Whether the title screen offers to continue.
bool hasSavedGame(const engine::PreferenceStore& store);

// Erases everything but the language and the move speed, and flushes.
void eraseForNewGame(engine::PreferenceStore& store);

}  // namespace game::progress
