#pragma once

#include "engine/audio/sound_clip.h"
#include "services/audio/audio_kinds.h"
#include "services/hub/vesk_tool_manager.h"

namespace Quenlow::AudioManagement {
class AudioCollection;
class AudioCollectionManager;
class AudioManager;
class MusicCollectionManager;
}  // namespace Quenlow::AudioManagement

namespace Quenlow::CentrilizedManager {

// How the game plays anything: `Vesk::AudioManager()`. It picks the clip, the group and the volume, and
// leaves the rest to the AudioManager.
class ToolAudioManager : public VeskToolManager {
 public:
  using SoundId = AudioManagement::SoundId;

  static void Describe(Type<ToolAudioManager>& type);

  // Also applies the player's stored levels. It may be called again.
  void Init() override;

  // An unknown name plays the collection's first clip, so give authored names `.Names("sfx clip")`.
  void PlaySoundFromCollection(ACollectionType collectionName, std::string_view clipName);
  // Without a name, any of its clips.
  void PlaySoundFromCollection(ACollectionType collectionName);
  SoundId PlayLoopedSound(ACollectionType collectionName);
  SoundId PlayLoopedSoundFromCollection(ACollectionType collectionName, std::string_view clipName);
  void StopLoopedSound(SoundId id, float delayed = 0);
  // From the music table.
  SoundId PlaySFX(std::string_view musicName, float startTime = 0);
  SoundId PlaySFXByName(ACollectionType collectionType, std::string_view musicName, float startTime = 0);
  SoundId PlayAudioClip(const SoundClip& clip);

  // 0 for an unknown name, for the tune that already plays, and for a start beyond its end.
  SoundId PlayMusic(std::string_view musicName, float startTime = 0);
  void StopMusic();
  float GetCurrentTimeForMusic(SoundId id) const;

  SoundId PlayAdaptiveSound(std::string_view audioName, float startTime, bool loop, SoundId audioToReplace);
  float GetCurrentTimeForAdaptiveAudio(SoundId id) const;
  void StopAdaptiveSound(SoundId audioId, float duration);

  // In decibels.
  void SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime);
  float GetVolumeForTrack(ACollectionGroup group) const;

 private:
  SoundId Play(const AudioManagement::AudioCollection& collection, const SoundClip& clip, float level,
               bool loop);
  SoundId Play(ACollectionGroup group, const SoundClip& clip, float volume, float spatialBlend, bool loop);

  Handle<AudioManagement::AudioManager> _aManager;
  Handle<AudioManagement::AudioCollectionManager> _cManager;
  Handle<AudioManagement::MusicCollectionManager> _musicManager;
};

}  // namespace Quenlow::CentrilizedManager
