// Saves a counter and text derived from it as fast as it can, printing each
// counter once its flush has finished. The durability test kills it at random
// moments and checks what the file holds.

#include <cstdio>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_preference_store.h"
#include "tests/prefs_writer_state.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: prefs_writer <preferences file>\n");
    return 2;
  }
  std::vector<std::string> messages;
  const auto store = engine::SqlitePreferenceStore::open(argv[1], messages);
  for (const std::string& message : messages) std::fprintf(stderr, "prefs_writer: %s\n", message.c_str());
  if (!messages.empty()) return 1;  // every kill must leave a file that opens cleanly

  for (int counter = store->getInt(prefswriter::kCounterKey) + 1;; ++counter) {
    prefswriter::save(*store, counter);
    if (!store->lastError().empty()) {
      std::fprintf(stderr, "prefs_writer: %s\n", store->lastError().c_str());
      return 1;
    }
    std::printf("%d\n", counter);
    std::fflush(stdout);
  }
}
