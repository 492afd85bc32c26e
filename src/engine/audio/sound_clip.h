#pragma once

#include <filesystem>
#include <string>

#include "engine/data/json.h"

class Reader;

// A field that names a sound by its path under resources/sound: `sfx/tap`. Where code looks clips up by other
// names, the author gives one: `{BUTTON: sfx/tap}`.
class SoundClip {
 public:
  SoundClip() = default;
  explicit SoundClip(std::string path) : path(std::move(path)) {}

  explicit operator bool() const { return !path.empty(); }
  // The authored name, or else the path.
  const std::string& Name() const { return name.empty() ? path : name; }
  // In seconds. 0 for no clip, and for a file that cannot be read, which is logged once.
  float Length() const;
  std::filesystem::path File() const;
  bool operator==(const SoundClip& other) const { return path == other.path; }

  void ReadFrom(const Json& json, Reader& reader);

 private:
  std::string path;
  std::string name;
};
