#pragma once

#include <filesystem>
#include <string>

#include "engine/data/json.h"

class Reader;

// A field that names a film by its path under resources/film: `tide`.
class FilmClip {
 public:
  FilmClip() = default;
  explicit FilmClip(std::string name) : name(std::move(name)) {}

  explicit operator bool() const { return !name.empty(); }
  const std::string& Name() const { return name; }
  std::filesystem::path File() const;
  bool operator==(const FilmClip&) const = default;

  void ReadFrom(const Json& json, Reader& reader);

 private:
  std::string name;
};
