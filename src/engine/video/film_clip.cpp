/*
 * Turns a film's name into its file path and reads that name from JSON.
 */
#include "engine/video/film_clip.h"

#include <nlohmann/json.hpp>

#include "engine/data/reader.h"
#include "platform/files.h"

std::filesystem::path FilmClip::File() const { return Files::ResourceFolder() / "film" / (name + ".ogv"); }

void FilmClip::ReadFrom(const Json& json, Reader& reader) {
  if (!json.is_string() && !json.is_null()) return reader.Problem(json, "expected a film");
  // Null means no film, so nothing is expected on disk.
  name = json.is_null() ? "" : json.get<std::string>();
  if (!name.empty()) reader.Expect(json, "film", name);
}
