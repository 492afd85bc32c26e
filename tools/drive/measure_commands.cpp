// What a long run costs: the process's memory, and the room its data folder takes.

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "drive/vocabulary.h"
#include "platform/files.h"

namespace {

// In kilobytes.
long Resident() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1024;
}

// In bytes: the preferences, which hold the save, and the whole folder.
void PrintStored(Driver&, Words) {
  std::error_code error;
  uintmax_t all = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataFolder(), error))
    if (entry.is_regular_file(error)) all += entry.file_size(error);
  const auto preferences = Files::DataPath("preferences.db");
  fmt::print("{} {}\n", preferences ? std::filesystem::file_size(*preferences, error) : 0, all);
}

const DriveCommand kCommands[] = {
    {"print resident", [](Driver&, Words) { fmt::print("{}\n", Resident()); }},
    {"print stored", PrintStored},
};

}  // namespace
