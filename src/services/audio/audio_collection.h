#pragma once

#include "engine/data/resources.h"
#include "services/audio/audio_kinds.h"
#include "utility/string_audio_clip_dictionary.h"

namespace Quenlow::AudioManagement {

// Clips that are played the same way. Each lookup gives an empty clip for none.
class BaseAudioCollection : public Record {
 public:
  static void Describe(Type<BaseAudioCollection>& type);

  SoundClip operator[](size_t index) const;
  // Any one, at random.
  SoundClip audioClip() const;
  // The last of that name. An unknown name gives the first clip, an empty one none.
  SoundClip clipByName(std::string_view value) const;

  ACollectionGroup audioGroup = ACollectionGroup::MUSIC;
  float volume = 1;
  float spatialBlend = 1;
  int priority = 128;
  std::vector<SoundClip> audioClips;
};

class AudioCollection : public BaseAudioCollection {};

class MusicCollection : public BaseAudioCollection {
 public:
  SoundClip GetMusicByName(std::string_view musicName) const;

  StringAudioClipDictionary musicCollection;
};

}  // namespace Quenlow::AudioManagement

using StringAudioSerializableDictionary =
    OrderedMap<ACollectionType, Handle<Quenlow::AudioManagement::AudioCollection>>;
