#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// A folder that holds exactly what one run of the cook puts there; a file that is already right is not
// touched. Safe on any thread. Throws when it cannot write.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path folder) : folder(std::move(folder)) {}

  void Write(const std::string& name, std::string_view bytes);
  void Copy(const std::string& name, const std::filesystem::path& source);
  // Holds on to a file from an earlier run. False if there is none.
  bool Keep(const std::string& name);
  // Removes every file that was not written, copied or kept.
  void RemoveStale();

  const std::filesystem::path& Path() const { return folder; }

 private:
  std::filesystem::path folder;
  std::mutex mutex;
  std::set<std::string> wanted;
};

// The files at any depth, relative to the folder and sorted, leaving out hidden ones.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder);
