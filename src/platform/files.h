#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

// Where the game's files are, and whole-file reads and writes that report failure by their result.
namespace Files {

// Without a Platform this is a temporary folder that goes when the run ends.
const std::filesystem::path& DataFolder();
// `resources` beside the program, or ../share/games/zukiholm when installed.
const std::filesystem::path& ResourceFolder();
// $XDG_DATA_HOME/zukiholm, or its usual place under the home folder.
std::filesystem::path DefaultDataFolder();
void SetDataFolder(const std::filesystem::path& folder);
void SetResourceFolder(const std::filesystem::path& folder);

// Where a relative name lies in the data folder; none if it would lead out of it.
std::optional<std::filesystem::path> DataPath(std::string_view name);

// These take a name in the data folder, and fail for one that leads out of it. Writing makes missing folders.
std::optional<std::string> ReadData(std::string_view name);
bool WriteData(std::string_view name, std::string_view bytes);
// All or nothing: what fails leaves the file as it was, where the system allows.
bool AppendData(std::string_view name, std::string_view bytes);
bool HasData(std::string_view name);
bool DeleteData(std::string_view name);
// When the file was last written, in the device's local time; none for a missing one.
std::optional<DateTime> DataTime(std::string_view name);
// The names of the files directly in that folder, sorted.
std::vector<std::string> ListData(std::string_view folder = "");

// These take any path, and are safe on any thread.
std::optional<std::string> Read(const std::filesystem::path& file);
// Atomic: after a crash or a full disk the file holds either all of the old bytes or all of the new.
bool Write(const std::filesystem::path& file, std::string_view bytes);
std::vector<std::string> List(const std::filesystem::path& folder);

}  // namespace Files

// A fresh folder, removed with all it holds when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};
