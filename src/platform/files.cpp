/*
 * Turns names into paths under one data folder and moves whole files between disk and memory. A
 * name goes through DataPath, which refuses one that leads out, before the disk is touched. The
 * two folders are kept in run state: one that was set stays, and one still empty is settled at its
 * first use. Failed reads and writes come back as an empty or false result, while failing to make
 * a temporary folder throws.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "platform/run_state.h"

namespace {

namespace fs = std::filesystem;

struct Folders {
  fs::path data;
  fs::path resources;
  // Filled only if no data folder was set before the first use. It is kept here because destroying
  // it deletes the folder.
  std::optional<TemporaryFolder> temporary;
};

fs::path FindResourceFolder() {
  std::error_code ignored;
  // If the link cannot be read, this path is empty and the result is `resources` under the working
  // directory.
  fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  fs::path beside = programFolder / "resources";
  // Not share/zukiholm: installed under ~/.local, that is where the island is saved.
  fs::path installed = programFolder.parent_path() / "share" / "games" / "zukiholm";
  // The folder beside the program wins when both exist, and is also the answer when neither does.
  // For a program in /usr/bin the other one is /usr/share/games/zukiholm.
  return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  // One call may take only part of the bytes, so the rest is offered again. An interrupted call is
  // repeated.
  while (!bytes.empty()) {
    ssize_t written = write(file.number, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

std::optional<fs::path> WritableDataPath(std::string_view name) {
  std::optional<fs::path> file = Files::DataPath(name);
  std::error_code ignored;
  // An error is not reported here, as opening the file then fails and the caller reports that.
  if (file) fs::create_directories(file->parent_path(), ignored);
  return file;
}

}  // namespace

const fs::path& Files::DataFolder() {
  auto& folders = RunState<Folders>();
  if (folders.data.empty()) folders.data = folders.temporary.emplace().Path();
  return folders.data;
}

const fs::path& Files::ResourceFolder() {
  auto& folders = RunState<Folders>();
  if (folders.resources.empty()) folders.resources = FindResourceFolder();
  return folders.resources;
}

fs::path Files::DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative value is passed over, since it would change with the working directory.
  if (dataHome && *dataHome == '/') return fs::path(dataHome) / "zukiholm";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "zukiholm";
}

// Made absolute at once, so that a later change of working directory does not move the folder.
void Files::SetDataFolder(const fs::path& folder) { RunState<Folders>().data = fs::absolute(folder); }
void Files::SetResourceFolder(const fs::path& folder) {
  RunState<Folders>().resources = fs::absolute(folder);
}

std::optional<fs::path> Files::DataPath(std::string_view name) {
  // System calls end a path at a zero byte, so they would use a shorter name than the one checked
  // here.
  if (name.find('\0') != std::string_view::npos) return std::nullopt;
  // Normalising brings any climb to the front: `a/../b` becomes `b` and passes, while `a/../../b`
  // becomes `../b` and is refused. `a/..` becomes `.`, the data folder itself, which is refused
  // too.
  fs::path relative = fs::path(name).lexically_normal();
  if (relative.empty() || relative == "." || relative.is_absolute() || *relative.begin() == "..")
    return std::nullopt;
  return DataFolder() / relative;
}

std::optional<std::string> Files::ReadData(std::string_view name) {
  std::optional<fs::path> file = DataPath(name);
  return file ? Read(*file) : std::nullopt;
}

bool Files::WriteData(std::string_view name, std::string_view bytes) {
  std::optional<fs::path> file = WritableDataPath(name);
  return file && Write(*file, bytes);
}

bool Files::AppendData(std::string_view name, std::string_view bytes) {
  std::optional<fs::path> file = WritableDataPath(name);
  if (!file) return false;
  Descriptor output(*file, O_WRONLY | O_CREAT | O_APPEND);
  if (!output.IsOpen()) return false;
  // The length to go back to. If 30 of 50 bytes reach a file of 100 before the disk is full, it is
  // cut back to 100.
  const off_t end = lseek(output.number, 0, SEEK_END);
  const bool written = WriteAll(output, bytes);
  // Half a line on a full disk would spoil the next one appended after it.
  if (!written && end >= 0 && ftruncate(output.number, end) != 0) return false;
  return written;
}

bool Files::HasData(std::string_view name) {
  std::optional<fs::path> file = DataPath(name);
  std::error_code ignored;
  return file && fs::exists(*file, ignored);
}

bool Files::DeleteData(std::string_view name) {
  std::optional<fs::path> file = DataPath(name);
  std::error_code ignored;
  return file && fs::remove(*file, ignored);
}

std::optional<DateTime> Files::DataTime(std::string_view name) {
  std::optional<fs::path> file = DataPath(name);
  struct stat status {};
  if (!file || stat(file->c_str(), &status) != 0) return std::nullopt;
  // A tick is 100 nanoseconds, and what is left over is dropped: 250 nanoseconds count as 2 ticks.
  const int64_t ticks = status.st_mtim.tv_sec * TimeSpan::kTicksPerSecond + status.st_mtim.tv_nsec / 100;
  return DateTime::UnixEpoch().AddTicks(ticks) + Clock::UtcOffset();
}

std::vector<std::string> Files::ListData(std::string_view folder) {
  // DataPath refuses an empty name, so the data folder itself needs its own case.
  if (folder.empty()) return List(DataFolder());
  std::optional<fs::path> path = DataPath(folder);
  return path ? List(*path) : std::vector<std::string>();
}

std::optional<std::string> Files::Read(const fs::path& file) {
  Descriptor input(file, O_RDONLY);
  if (!input.IsOpen()) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  // Zero means the end of the file. An error is -1, which enters the loop and gives up unless the
  // call was only interrupted.
  while (ssize_t count = read(input.number, buffer, sizeof buffer)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(buffer, count);
  }
  return bytes;
}

bool Files::Write(const fs::path& file, std::string_view bytes) {
  // The draft lies beside the file because a rename cannot cross from one file system to another.
  fs::path draft = file.string() + ".part";
  Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!output.IsOpen()) return false;
  // The bytes must be on the disk before the rename puts them in place, or a crash could leave a
  // short file under the real name.
  if (WriteAll(output, bytes) && fsync(output.number) == 0 && rename(draft.c_str(), file.c_str()) == 0)
    return true;
  unlink(draft.c_str());
  return false;
}

std::vector<std::string> Files::List(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  // A folder that is missing or cannot be opened gives an iterator already at its end, and so an
  // empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

TemporaryFolder::TemporaryFolder() {
  std::string name = fs::temp_directory_path() / "zukiholm-XXXXXX";
  // The chosen letters are written over the X's in place, so the name is the real path from here
  // on.
  if (!mkdtemp(name.data())) {
    throw fs::filesystem_error("Cannot make a temporary folder", name,
                               std::error_code(errno, std::generic_category()));
  }
  path = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}
