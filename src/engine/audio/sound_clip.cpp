/*
 * Reads a clip's path and optional name, and finds its file and length. Lengths are shared by path
 * for the whole run, so clips with the same path open the file once between them.
 */
#include "engine/audio/sound_clip.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/audio/vorbis_reader.h"
#include "engine/data/reader.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace {

struct ClipLengths {
  std::unordered_map<std::string, float> byPath;
};

}  // namespace

float SoundClip::Length() const {
  if (path.empty()) return 0;
  // The entry goes in as 0 before the file is opened, so a failure is remembered and neither
  // retried nor logged again.
  const auto [entry, isNew] = RunState<ClipLengths>().byPath.try_emplace(path, 0.0f);
  if (isNew) {
    if (const auto sound = VorbisReader::Open(File()))
      entry->second = static_cast<float>(sound->Seconds());
    else
      Log::Error("Cannot read the sound \"{}\"", path);
  }
  return entry->second;
}

std::filesystem::path SoundClip::File() const { return Files::ResourceFolder() / "sound" / (path + ".ogg"); }

void SoundClip::ReadFrom(const Json& json, Reader& reader) {
  // An object with one member gives its key as the name and its value as the path. Any other shape
  // is reported, and the clip keeps what it had.
  const bool named = json.is_object() && json.size() == 1;
  const Json& value = named ? json.front() : json;
  if (!value.is_string() && !value.is_null())
    return reader.Problem(json, "expected a sound, or {name: sound}");
  path = value.is_null() ? "" : value.get<std::string>();
  name = named ? json.begin().key() : "";
  if (!path.empty()) reader.Expect(value, "sound", path);
}
