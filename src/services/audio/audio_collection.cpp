/*
 * Finds clips by index, at random or by name in the shared list, with an empty clip as the answer
 * when the list has nothing to give. MusicCollection adds a lookup in a dictionary of its own,
 * which is separate from that list.
 */
#include "services/audio/audio_collection.h"

#include "engine/data/describe.h"
#include "platform/random.h"

namespace Quenlow::AudioManagement {

REGISTER_TYPE(AudioCollection);
REGISTER_TYPE(MusicCollection);

void BaseAudioCollection::Describe(Type<BaseAudioCollection>& type) {
  type.Field("audioGroup", &BaseAudioCollection::audioGroup)
      .Field("volume", &BaseAudioCollection::volume)
      .Field("spatialBlend", &BaseAudioCollection::spatialBlend)
      .Field("priority", &BaseAudioCollection::priority)
      .Field("audioClips", &BaseAudioCollection::audioClips);
}

SoundClip BaseAudioCollection::operator[](size_t index) const {
  return index < audioClips.size() ? audioClips[index] : SoundClip();
}

SoundClip BaseAudioCollection::audioClip() const {
  return audioClips.empty() ? SoundClip() : Random::Pick(audioClips);
}

SoundClip BaseAudioCollection::clipByName(std::string_view value) const {
  if (value.empty()) return {};
  // The search runs from the back, so among clips named a, b, b the third is found.
  const auto found = std::ranges::find(audioClips.rbegin(), audioClips.rend(), value, &SoundClip::Name);
  // The fallback goes through the checked operator, so an empty list gives an empty clip and not a
  // read past its end.
  return found != audioClips.rend() ? *found : (*this)[0];
}

SoundClip MusicCollection::GetMusicByName(std::string_view musicName) const {
  // Unlike clipByName, an unknown name does not fall back to another clip.
  const SoundClip* clip = musicCollection.Find(musicName);
  return clip ? *clip : SoundClip();
}

}  // namespace Quenlow::AudioManagement
