#pragma once

#include <map>

#include "services/audio/audio_items.h"

namespace Quenlow::AudioManagement {

// Owns every source that the game plays through: a pool for effects, in which the least important sound gives
// way; two for music, which cross-fade; and a few for layers of music. A track is a mixer group, by name. The
// game talks to ToolAudioManager rather than to this.
class AudioManager : public Component {
 public:
  static void Describe(Type<AudioManager>& type);

  // Makes the sources. Later calls do nothing.
  void InitializeAudioManagement();

  // In decibels; the lowest float for an unknown track.
  float GetTrackVolume(const std::string& track) const;
  // The fade takes real seconds.
  void SetTrackVolume(const std::string& track, float volume, float fadeTime);
  MixerGroup GetAudioGroupFromTrackName(const std::string& name) const;

  SoundId PlayOneShotSound(const std::string& track, const SoundClip& clip, Vec3 position, float volume,
                           float spatialBlend, int priority, bool loop);
  Routine PlayOneShotSoundDelayed(std::string track, SoundClip clip, Vec3 position, float volume,
                                  float spatialBlend, float duration, int priority);
  // After that many seconds.
  void StopSound(SoundId id, float duration) { Start(StopSoundDelayed(id, duration)); }

  // Cross-fades by `decrement` every `delay` seconds. Music always rises to full volume: the track sets its
  // level.
  SoundId PlayMusicWithLoop(const std::string& audioGroup, const SoundClip& music, Vec3 audioPosition,
                            float volume, float spatialBlend, float decrement, float delay,
                            float audioStartTime);
  void StopMusic();
  float GetCurrentTimeOfMusic(SoundId musicId) const;

  // The layer `idToChange` fades away, if it was started with fadeExit.
  SoundId PlayAdaptiveSound(const std::string& track, const SoundClip& clip, float volume, float spatialBlend,
                            int priority, bool fadeExit, float startTime, bool loop, SoundId idToChange,
                            bool changeVolume);
  float GetCurrentTimeOfItem(SoundId itemId) const;
  Routine StopAdativeSound(SoundId id, float duration);

 private:
  void AddSource(AMusicItem& item, const char* name);
  bool CanPlay(const std::string& track, const SoundClip& clip, float volume) const;
  SoundId Load(AMusicItem& item, const std::string& track, const SoundClip& clip, float volume,
               float spatialBlend, bool loop);
  Routine SetTrackVolumeInternal(std::string track, float volume, float fadeTime);

  AudioPoolItem* TakePoolItem(float unimportance);
  Routine StopSoundDelayed(SoundId id, float duration);

  AudioPoolItem& TakeMusicItem();
  void FadeOut(AudioPoolItem& item, float decrement, float step);
  Routine FadeInAudioItem(AudioPoolItem* item, float increment, float step);
  Routine FadeOutAudioItem(AudioPoolItem* item, float decrement, float step);

  AMusicItem* FindPlayingLayer(SoundId id);
  Routine FadeAditiveSound(SoundId id, float step);

  Handle<Mixer> _mixer;
  int _maxSounds = 10;
  int _maxAdaptiveSounds = 4;
  std::map<std::string, TrackInfo> _tracks;
  SoundId _idGiver = 0;
  // The three lists never change size once made, so their items can be pointed at.
  std::vector<AudioPoolItem> _pool;
  std::vector<AudioPoolItem> _musicSources;
  std::vector<AMusicItem> _adaptiveMusicSources;
  std::map<SoundId, AudioPoolItem*> _activePool;
  std::map<SoundId, AMusicItem*> _activeAdativeSources;
};

}  // namespace Quenlow::AudioManagement
