// The sources, the tracks and the pool of effects. Tunes and layers are in audio_manager_music.cpp.

#include "services/audio/audio_manager.h"

#include "engine/audio/sound_listener.h"
#include "engine/core/frame_time.h"
#include "engine/data/describe.h"

namespace Quenlow::AudioManagement {

namespace {

// The squared distance to the listener divided by the priority; the higher the result, the sooner
// a sound gives way. At a distance of 10, priority 128 gives 100 / 128, about 0.78, and priority 1
// gives 100. Without a listener the distance is from the origin, and a priority below 1 counts as
// 1, which rules out a division by zero.
float UnimportanceOf(Vec3 position, int priority) {
  const SoundListener* listener = SoundListener::Current();
  const Vec3 away = position - (listener ? listener->GetNode().Position() : Vec3(0));
  return glm::dot(away, away) / static_cast<float>(std::max(1, priority));
}

}  // namespace

REGISTER_TYPE(AudioManager);

void AudioManager::Describe(Type<AudioManager>& type) {
  type.Field("_mixer", &AudioManager::_mixer)
      .Field("_maxSounds", &AudioManager::_maxSounds)
      .Field("_maxAdaptiveSounds", &AudioManager::_maxAdaptiveSounds);
}

void AudioManager::InitializeAudioManagement() {
  // A counter other than 0 shows that the set-up is done, so a second call changes nothing.
  // Without a mixer the counter stays 0, and a later call can still do the work.
  if (!_mixer || _idGiver != 0) return;
  _idGiver = 1;
  for (const MixerGroup& group : _mixer->Groups()) _tracks[group.name] = {group.name, group, {}};

  // _activePool holds pointers to these items, so the pool must not be resized while sounds are
  // active. A negative limit gives an empty pool.
  _pool.resize(std::max(0, _maxSounds));
  for (AudioPoolItem& item : _pool) {
    AddSource(item, "VeskAudioPoolItem");
    item.Host->SetActive(false);
  }
  _musicSources.resize(2);
  for (AudioPoolItem& item : _musicSources) AddSource(item, "VeskMusicItem");
  _adaptiveMusicSources.resize(std::max(0, _maxAdaptiveSounds));
  for (AMusicItem& item : _adaptiveMusicSources) AddSource(item, "AdaptiveMusicItem");
}

void AudioManager::AddSource(AMusicItem& item, const char* name) {
  item.Host = Node::Create(name, &GetNode());
  item.Source = item.Host->Add<SoundSource>();
}

// An unknown track, an empty clip or a volume of exactly 0 is refused before any source is taken.
bool AudioManager::CanPlay(const std::string& track, const SoundClip& clip, float volume) const {
  return _tracks.contains(track) && clip && volume != 0;
}

// Takes the item and readies its source, which the caller then plays.
SoundId AudioManager::Load(AMusicItem& item, const std::string& track, const SoundClip& clip, float volume,
                           float spatialBlend, bool loop) {
  SoundSource& source = *item.Source;
  // An item taken over from another sound may still be playing, so its source is silenced before
  // the new settings go in.
  source.Stop();
  source.SetClip(clip);
  source.SetVolume(volume);
  source.spatialBlend = spatialBlend;
  source.loop = loop;
  source.group = GetAudioGroupFromTrackName(track);
  item.Playing = true;
  // Each playing gets a fresh number, so an id kept from an earlier one no longer matches the
  // item. The counter is raised first, which keeps 0 free to mean that nothing was started.
  item.ID = ++_idGiver;
  return item.ID;
}

float AudioManager::GetTrackVolume(const std::string& track) const {
  // The lowest float marks an unknown track, as 0 is the answer for a known one whose level the
  // mixer does not give.
  if (!_tracks.contains(track)) return std::numeric_limits<float>::lowest();
  return _mixer->GetDecibels(track).value_or(0);
}

MixerGroup AudioManager::GetAudioGroupFromTrackName(const std::string& name) const {
  const auto track = _tracks.find(name);
  return track != _tracks.end() ? track->second.Group : MixerGroup();
}

void AudioManager::SetTrackVolume(const std::string& track, float volume, float fadeTime) {
  if (!_tracks.contains(track)) return;
  RoutineHandle& fader = _tracks.at(track).TrackFader;
  // A fade still under way would go on writing its own levels over the new one, so it ends first,
  // even for an immediate change.
  fader.Stop();
  if (fadeTime == 0)
    _mixer->SetDecibels(track, volume);
  else
    fader = Start(SetTrackVolumeInternal(track, volume, fadeTime));
}

// The name is taken by value because the routine outlives the call that started it.
Routine AudioManager::SetTrackVolumeInternal(std::string track, float volume, float fadeTime) {
  const float start = GetTrackVolume(track);
  for (float timer = 0; timer < fadeTime;) {
    timer += FrameTime::UnscaledDelta();
    // With a start of -20, a target of 0 and a fade of 2, a timer of 0.5 sets -15.
    _mixer->SetDecibels(track, Lerp(start, volume, timer / fadeTime));
    co_await NextFrame();
  }
  // The last frame seldom lands exactly on the fade time, so the target is set once more. For a
  // negative time the loop is skipped and this is the only change.
  _mixer->SetDecibels(track, volume);
}

SoundId AudioManager::PlayOneShotSound(const std::string& track, const SoundClip& clip, Vec3 position,
                                       float volume, float spatialBlend, int priority, bool loop) {
  if (!CanPlay(track, clip, volume)) return 0;
  // Worked out once, when the sound starts; a listener that moves later does not alter it.
  const float unimportance = UnimportanceOf(position, priority);
  AudioPoolItem* item = TakePoolItem(unimportance);
  if (!item) return 0;

  const SoundId id = Load(*item, track, clip, volume, spatialBlend, loop);
  item->Unimportance = unimportance;
  item->Host->SetPosition(position);
  item->Host->SetActive(true);
  item->Source->Play();
  _activePool[id] = item;
  // A looping sound gets no timed stop and keeps its item until something stops it or a more
  // important sound takes its place.
  if (!loop) item->PendingRoutine = Start(StopSoundDelayed(id, clip.Length()));
  return id;
}

// A free one, or else the least important if it matters less than the newcomer.
AudioPoolItem* AudioManager::TakePoolItem(float unimportance) {
  auto item = std::ranges::find(_pool, false, &AudioPoolItem::Playing);
  if (item != _pool.end()) return &*item;
  // Reached only when every item is busy, so scores left over from finished sounds play no part.
  // If the scores are 0.5, 1 and 3, a newcomer of 2 replaces the 3, while one of 3 is turned away
  // because a tie favours the sound already playing.
  item = std::ranges::max_element(_pool, {}, &AudioPoolItem::Unimportance);
  if (item == _pool.end() || item->Unimportance <= unimportance) return nullptr;
  // The old sound's timer and id go before the item is handed over, so that a late stop for it
  // cannot silence the newcomer.
  item->PendingRoutine.Stop();
  _activePool.erase(item->ID);
  return &*item;
}

Routine AudioManager::PlayOneShotSoundDelayed(std::string track, SoundClip clip, Vec3 position, float volume,
                                              float spatialBlend, float duration, int priority) {
  // The pool item is chosen after the wait, so the sound may still be refused then. Its id is
  // dropped, and the caller has no handle on it.
  co_await Seconds(duration);
  PlayOneShotSound(track, clip, position, volume, spatialBlend, priority, false);
}

Routine AudioManager::StopSoundDelayed(SoundId id, float duration) {
  co_await Seconds(duration);
  // Looks the id up and removes it in one step. If the sound has already ended or been replaced,
  // the id is gone and the item, perhaps busy with another sound, is left alone.
  const auto active = _activePool.extract(id);
  if (!active) co_return;
  AudioPoolItem& item = *active.mapped();
  item.Source->Stop();
  item.Source->SetClip({});
  item.Host->SetActive(false);
  // This puts the item back among the free ones that TakePoolItem looks for first.
  item.Playing = false;
}

}  // namespace Quenlow::AudioManagement
