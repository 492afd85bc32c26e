/*
 * Turns the game's requests into calls on the AudioManager: it finds the clip in one of the two
 * tables and passes it on with a track, a volume and a blend. Effects go through the two private
 * Play overloads, music and layers straight to the MUSIC track. A group's enum name serves both as
 * track name and as key of the stored level, so these names have to agree. Init comes before any
 * sound, since it has the sources made.
 */
#include "services/audio/tool_audio_manager.h"

#include "engine/data/describe.h"
#include "services/audio/audio_manager.h"
#include "services/audio/collection_managers.h"
#include "services/audio/volume_levels.h"

namespace Quenlow::CentrilizedManager {

using AudioManagement::AudioCollection;
using AudioManagement::SoundId;
using enum ACollectionGroup;

namespace {

constexpr int kPriority = 128;
constexpr float kLooseClipVolume = 0.6f;
// A cross-fade takes half a second.
constexpr float kFadeStep = 0.1f;
// Ten steps of 0.1 lead from 0 to 1, and ten waits of 0.05 seconds make 0.5.
constexpr float kFadeStepSeconds = 0.05f;

}  // namespace

REGISTER_TYPE(ToolAudioManager);

void ToolAudioManager::Describe(Type<ToolAudioManager>& type) {
  type.Field("_aManager", &ToolAudioManager::_aManager)
      .Field("_cManager", &ToolAudioManager::_cManager)
      .Field("_musicManager", &ToolAudioManager::_musicManager);
}

void ToolAudioManager::Init() {
  if (!_aManager) return;
  _aManager->InitializeAudioManagement();
  // The player's level lives on the track, so it also reaches sounds already playing. A stored 0.5
  // becomes -27.5 decibels.
  for (ACollectionGroup group : {MUSIC, SFX})
    SetVolumeLevelForTrack(group, VolumeLevels::ToDecibels(VolumeLevels::Stored(group)), 0);
}

SoundId ToolAudioManager::Play(ACollectionGroup group, const SoundClip& clip, float volume,
                               float spatialBlend, bool loop) {
  return _aManager->PlayOneShotSound(EnumName(group), clip, GetNode().Position(), volume, spatialBlend,
                                     kPriority, loop);
}

SoundId ToolAudioManager::Play(const AudioCollection& collection, const SoundClip& clip, float level,
                               bool loop) {
  // The level scales the collection's own volume: 0.5 on a volume of 0.8 plays at 0.4.
  return Play(collection.audioGroup, clip, level * collection.volume, collection.spatialBlend, loop);
}

void ToolAudioManager::PlaySoundFromCollection(ACollectionType collectionName, std::string_view clipName) {
  if (const auto* collection = _cManager->GetCollectionByName(collectionName))
    Play(*collection, collection->clipByName(clipName), 1, false);
}

void ToolAudioManager::PlaySoundFromCollection(ACollectionType collectionName) {
  if (const auto* collection = _cManager->GetCollectionByName(collectionName))
    Play(*collection, collection->audioClip(), VolumeLevels::Stored(SFX), false);
}

SoundId ToolAudioManager::PlayLoopedSound(ACollectionType collectionName) {
  const auto* collection = _cManager->GetCollectionByName(collectionName);
  // The stored level is read once, as the loop starts; a later move of the slider reaches it
  // through the track alone.
  return collection ? Play(*collection, collection->audioClip(), VolumeLevels::Stored(SFX), true) : 0;
}

SoundId ToolAudioManager::PlayLoopedSoundFromCollection(ACollectionType collectionName,
                                                        std::string_view clipName) {
  const auto* collection = _cManager->GetCollectionByName(collectionName);
  if (!collection) return 0;
  return Play(*collection, collection->clipByName(clipName), VolumeLevels::Stored(SFX), true);
}

void ToolAudioManager::StopLoopedSound(SoundId id, float delayed) { _aManager->StopSound(id, delayed); }

SoundId ToolAudioManager::PlaySFX(std::string_view musicName, float) {
  // A tune asked for here plays once as an effect, on the SFX track and without a cross-fade.
  return PlayAudioClip(_musicManager->GetMusicByName(musicName));
}

SoundId ToolAudioManager::PlaySFXByName(ACollectionType collectionType, std::string_view musicName, float) {
  const auto* collection = _cManager->GetCollectionByName(collectionType);
  // Takes only the clip from the collection; its volume, group and blend do not apply.
  return collection ? Play(SFX, collection->clipByName(musicName), 1, 0, false) : 0;
}

SoundId ToolAudioManager::PlayAudioClip(const SoundClip& clip) {
  return Play(SFX, clip, kLooseClipVolume, 1, false);
}

SoundId ToolAudioManager::PlayMusic(std::string_view musicName, float startTime) {
  // A name missing from the table gives an empty clip, which PlayMusicWithLoop refuses before it
  // fades anything, so the running tune goes on.
  return _aManager->PlayMusicWithLoop(EnumName(MUSIC), _musicManager->GetMusicByName(musicName),
                                      GetNode().Position(), VolumeLevels::Stored(MUSIC), 1, kFadeStep,
                                      kFadeStepSeconds, startTime);
}

void ToolAudioManager::StopMusic() { _aManager->StopMusic(); }

float ToolAudioManager::GetCurrentTimeForMusic(SoundId id) const {
  return _aManager->GetCurrentTimeOfMusic(id);
}

SoundId ToolAudioManager::PlayAdaptiveSound(std::string_view audioName, float startTime, bool loop,
                                            SoundId audioToReplace) {
  // fadeExit is true, so a later call that names this layer in audioToReplace makes it fade.
  return _aManager->PlayAdaptiveSound(EnumName(MUSIC), _musicManager->GetMusicByName(audioName),
                                      VolumeLevels::Stored(MUSIC), 0, kPriority, true, startTime, loop,
                                      audioToReplace, false);
}

float ToolAudioManager::GetCurrentTimeForAdaptiveAudio(SoundId id) const {
  return _aManager->GetCurrentTimeOfItem(id);
}

void ToolAudioManager::StopAdaptiveSound(SoundId audioId, float duration) {
  _aManager->Start(_aManager->StopAdativeSound(audioId, duration));
}

void ToolAudioManager::SetVolumeLevelForTrack(ACollectionGroup group, float volume, float fadeTime) {
  _aManager->SetTrackVolume(EnumName(group), volume, fadeTime);
}

float ToolAudioManager::GetVolumeForTrack(ACollectionGroup group) const {
  return _aManager->GetTrackVolume(EnumName(group));
}

}  // namespace Quenlow::CentrilizedManager
