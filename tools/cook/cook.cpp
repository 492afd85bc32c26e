/*
 * Writes loaded sources out as files and sums up a folder's state as one hash. Documents, settings
 * and bases share one JSON writer that works in parallel; tables, sound, film and icons go through
 * one at a time. An icon that cannot be decoded is reported to the sources' problems and writes
 * nothing.
 */
#include "cook/cook.h"

#include <fmt/format.h>

#include "cook/output_folder.h"
#include "cook/parallel.h"
#include "cook/sources.h"
#include "platform/md5.h"
#include "platform/picture.h"

namespace fs = std::filesystem;

namespace {

void WriteJson(const Documents& documents, OutputFolder& folder, std::string_view under = "") {
  // A map cannot be indexed, so pointers to its entries are gathered first for the parallel loop.
  std::vector<const Documents::value_type*> all;
  for (const auto& entry : documents) all.push_back(&entry);
  InParallel(all.size(), [&](size_t i) {
    const auto& [path, document] = *all[i];
    // Invalid UTF-8 becomes replacement characters here, where the library's default would throw.
    const std::string text = document.ToJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    folder.Write(fmt::format("{}{}.json", under, path), text);
  });
}

// Size and write time stand in for the contents, so a file saved again with the same text still
// changes the fingerprint.
std::string StateOf(const fs::path& file) {
  return fmt::format("{} {} {}\n", file.native(), fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

}  // namespace

void CookDocuments(const Sources& sources, OutputFolder& output, OutputFolder& cache) {
  WriteJson(sources.documents, output);
  WriteJson(sources.settings, output);
  WriteJson(sources.bases, cache, "bases/");
  for (const auto& [under, ending] : {std::pair("", ".csv"), {"sound/", ".ogg"}, {"film/", ".ogv"}})
    for (const std::string& file : sources.FilesIn(under, ending)) output.Copy(file, sources.Folder() / file);
}

void CookIcons(Sources& sources, OutputFolder& output) {
  for (const std::string& file : sources.FilesIn("icon/", ".png")) {
    const std::optional<Picture> icon = Picture::DecodePng(sources.Read(file));
    if (icon)
      output.Write(fs::path(file).replace_extension(".pixels").string(), icon->EncodePacked());
    else
      sources.problems.Add(sources.OriginOf(file), "This icon is not a PNG picture that can be read");
  }
}

std::string Fingerprint(const fs::path& path) {
  std::string states = fs::is_regular_file(path) ? StateOf(path) : "";
  for (const std::string& name : FilesUnder(path)) states += StateOf(path / name);
  return Md5::Hex(states);
}
