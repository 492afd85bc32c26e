// What a long run costs: the process's memory, and the room its data folder takes.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "drive/vocabulary.h"
#include "narrative/records/n_activity_database.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace {

// In kilobytes.
long Resident() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// The preferences file in bytes and its count of keys, which hold the save; then the bytes of the rest of the
// folder, and of the pictures that the player shared, which are theirs to keep.
void PrintStored(Driver&, Words) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path& folder = Files::DataFolder();
  const fs::path pictures = folder / "pictures";
  uintmax_t rest = 0, shared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const bool picture = entry.path().parent_path() == pictures;
    (picture ? shared : rest) += entry.file_size(error);
  }
  const auto preferences = Files::DataPath("preferences.db");
  const uintmax_t save = preferences ? fs::file_size(*preferences, error) : 0;
  fmt::print("{} {} {} {}\n", save, Preferences::Keys().size(), rest - std::min(rest, save), shared);
}

// The badges' snooze dates, which stay once written, and the number of activities, each of which has one at
// most.
void PrintSnoozes(Driver&, Words) {
  fmt::print("{} {}\n", Preferences::Keys("DialogAlertDate-").size(),
             NActivityDatabase::GetAllActivities().size());
}

const DriveCommand kCommands[] = {
    {"print resident", [](Driver&, Words) { fmt::print("{}\n", Resident()); }},
    {"print stored", PrintStored},
    {"print snoozes", PrintSnoozes},
};

}  // namespace
