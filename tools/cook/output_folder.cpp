/*
 * Brings a folder on disk in line with one run and leaves alone the files that already match.
 * Write, Copy and Keep record the name in a shared set, and RemoveStale deletes listed files that
 * the set lacks, so it has to come after the last of them.
 */
#include "cook/output_folder.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/files.h"

namespace fs = std::filesystem;

void OutputFolder::Write(const std::string& name, std::string_view bytes) {
  const fs::path file = folder / name;
  // Keep comes first because it records the name even when the file turns out unchanged. The size
  // check spares reading a file that must differ.
  if (Keep(name) && fs::file_size(file) == bytes.size() && Files::Read(file) == bytes) return;
  // Renamed into place so that an interrupted cook leaves no half file, but not synced: it can be made again.
  const fs::path draft = file.string() + ".draft";
  fs::create_directories(file.parent_path());
  if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
    throw std::runtime_error("Cannot write " + file.string());
  fs::rename(draft, file);
}

void OutputFolder::Copy(const std::string& name, const fs::path& source) {
  const fs::path file = folder / name;
  // Read before copying: if the source changes meanwhile, the copy carries the older time and the
  // next run copies again.
  const auto changed = fs::last_write_time(source);
  if (Keep(name) && fs::last_write_time(file) == changed && fs::file_size(file) == fs::file_size(source))
    return;
  fs::create_directories(file.parent_path());
  fs::copy_file(source, file, fs::copy_options::overwrite_existing);
  fs::last_write_time(file, changed);
}

bool OutputFolder::Keep(const std::string& name) {
  const std::lock_guard lock(mutex);
  wanted.insert(name);
  return fs::exists(folder / name);
}

void OutputFolder::RemoveStale() {
  for (const std::string& name : FilesUnder(folder)) {
    if (wanted.contains(name)) continue;
    fs::remove(folder / name);
    // Climbs from the deleted file: after a/b/c.json it tries a/b, then a, and stops at the empty
    // path, before the folder itself.
    for (fs::path up = fs::path(name).parent_path(); !up.empty() && fs::is_empty(folder / up);
         up = up.parent_path())
      fs::remove(folder / up);
  }
}

std::vector<std::string> FilesUnder(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  // Joining an empty name adds the trailing separator, so that the cut leaves a relative path.
  const size_t prefix = (folder / "").native().size();
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.'))
      names.push_back(entry.path().native().substr(prefix));
  std::ranges::sort(names);
  return names;
}
