#!/usr/bin/env bash
# Every file the engine and the game read goes through engine/core/file_system.*,
# the one place a phone build points at its package. This lists any direct
# file access elsewhere in engine/, game/ and app/ and fails when it finds one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# The places that may touch files themselves, each for its reason.
allowed=(
  # The seam itself.
  engine/core/file_system.cpp
  # SQLite opens the store's file itself; the store makes its folder and moves
  # a damaged file aside. On a phone this is a plain path in the app's storage.
  engine/prefs/sqlite_preference_store.cpp
  # The desktop finds its data folder next to the program or in the source tree.
  app/zephtara.cpp
  # The screenshot goes to the file the command line names.
  engine/desktop/desktop_window.cpp
  # The session recording goes to the file --record names, or a new file of
  # the report folder (F12): the player's folders, not the game's data.
  engine/desktop/desktop_game.cpp
  # The random player, a desktop tool: reads a saved game named on its command
  # line (a store, through a copy of the file) and writes its failure script.
  app/zephtara_random_play.cpp
  app/random_play/random_player.cpp
)

# Calls that open, read, test or list files outside the seam.
pattern='std::(i|o)?fstream|<fstream>|\bf(re)?open\s*\(|\bopendir\s*\(|\bSDL_RWFromFile\s*\(|'
pattern+='\bMix_Load(WAV|MUS)\s*\(|rsvg_handle_new_from_file|cairo_image_surface_create_from_png\s*\(|'
pattern+='YAML::LoadFile|'
pattern+='(std::filesystem|fs)::(exists|is_regular_file|is_directory|is_symlink|status|symlink_status|'
pattern+='file_size|canonical|weakly_canonical|directory_iterator|recursive_directory_iterator|'
pattern+='read_symlink|equivalent|last_write_time|create_directory|create_directories|rename|remove|remove_all)\b'

found=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" engine game app | grep -vF -f <(printf '%s:\n' "${allowed[@]}") || true)
if [ -n "$found" ]; then
  echo "file access outside engine/core/file_system (read files through engine::files()):"
  echo "$found"
  exit 1
fi
echo "file access: every read goes through engine::files()"
