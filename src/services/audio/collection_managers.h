#pragma once

#include "services/audio/audio_collection.h"

class Checker;

namespace Quenlow::AudioManagement {

// The sound collections by type. The clips of the SFX one are the names that a field of the category
// "sfx clip" may hold.
class AudioCollectionManager : public Component {
 public:
  static void Describe(Type<AudioCollectionManager>& type);

  AudioCollection* GetCollectionByName(ACollectionType name) const;

 private:
  void DeclareNames(Checker& check) const;

  StringAudioSerializableDictionary _audioCollection;
};

// The tunes by name, which are the names that a field of the category "music" may hold.
class MusicCollectionManager : public Component {
 public:
  static void Describe(Type<MusicCollectionManager>& type);

  // Empty for an unknown name.
  SoundClip GetMusicByName(std::string_view musicName) const;

 private:
  void DeclareNames(Checker& check) const;

  StringAudioClipDictionary _musicCollection;
};

}  // namespace Quenlow::AudioManagement
