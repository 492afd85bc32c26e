/*
 * Answers lookups of sound collections by type and of tunes by name, and declares the names that
 * authored data may use; an unknown key gives an empty result, a null collection or an empty clip.
 */
#include "services/audio/collection_managers.h"

#include "engine/data/describe.h"

namespace Quenlow::AudioManagement {

REGISTER_TYPE(AudioCollectionManager);
REGISTER_TYPE(MusicCollectionManager);

void AudioCollectionManager::Describe(Type<AudioCollectionManager>& type) {
  type.Field("_audioCollection", &AudioCollectionManager::_audioCollection);
  type.Check(&AudioCollectionManager::DeclareNames);
}

AudioCollection* AudioCollectionManager::GetCollectionByName(ACollectionType name) const {
  const auto* collection = _audioCollection.Find(name);
  return collection ? collection->Get() : nullptr;
}

void AudioCollectionManager::DeclareNames(Checker& check) const {
  // Without an SFX collection nothing is declared, and the other collections' clips are left out.
  if (const AudioCollection* effects = GetCollectionByName(ACollectionType::SFX))
    for (const SoundClip& clip : effects->audioClips) check.Declare("sfx clip", clip.Name());
}

void MusicCollectionManager::Describe(Type<MusicCollectionManager>& type) {
  type.Field("_musicCollection", &MusicCollectionManager::_musicCollection);
  type.Check(&MusicCollectionManager::DeclareNames);
}

SoundClip MusicCollectionManager::GetMusicByName(std::string_view musicName) const {
  const SoundClip* clip = _musicCollection.Find(musicName);
  return clip ? *clip : SoundClip();
}

void MusicCollectionManager::DeclareNames(Checker& check) const {
  // The keys are declared, not the clips' own names, because GetMusicByName searches by key.
  for (const auto& [name, clip] : _musicCollection) check.Declare("music", name);
}

}  // namespace Quenlow::AudioManagement
