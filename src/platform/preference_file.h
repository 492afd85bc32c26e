#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/preferences.h"

using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
// A key without a value is to be deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// preferences.db in a data folder, and the copy of it kept from the last good start.
class PreferenceFile {
 public:
  explicit PreferenceFile(const std::filesystem::path& folder);

  // A damaged file is set aside, and the copy takes its place. Throws StartError for a file that may be sound
  // but cannot be read.
  PreferenceMap Load() const;
  // Only for a file that has just loaded, before anything is written to it.
  void KeepCopy() const;
  // All of the changes or none. Throws std::runtime_error.
  void Write(const PreferenceChanges& changes) const;

 private:
  std::filesystem::path SetAside() const;

  std::filesystem::path file;
  std::filesystem::path copy;
};
