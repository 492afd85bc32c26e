// AudioManager's tunes, which cross-fade, and its layers.

#include "platform/log.h"
#include "services/audio/audio_manager.h"

namespace Quenlow::AudioManagement {

SoundId AudioManager::PlayMusicWithLoop(const std::string& audioGroup, const SoundClip& music, Vec3, float,
                                        float, float decrement, float delay, float audioStartTime) {
  if (!_tracks.contains(audioGroup) || !music || music.Length() < audioStartTime) return 0;

  AudioPoolItem* next = nullptr;
  for (AudioPoolItem& item : _musicSources)
    if (item.Playing && item.Source->Clip() == music) next = &item;
  if (next && !next->FadingOut) {
    Log::Warning("Not playing a new track since it's the same as the one running");
    return 0;
  }

  // A tune turned round keeps its clip, time and volume and only takes a new id, so audioStartTime
  // has no effect on it and the old id no longer finds it.
  if (next) {
    // It was on its way out, and turns round where it is.
    next->ID = ++_idGiver;
  } else {
    next = &TakeMusicItem();
    Load(*next, audioGroup, music, 0, 0, true);
    next->Source->SetTime(audioStartTime);
    next->Source->Play();
  }
  for (AudioPoolItem& item : _musicSources)
    if (item.Playing && &item != next) FadeOut(item, decrement, delay);
  next->FadingOut = false;
  // A fade still pending on this item has to end first. Otherwise its fade-out would pull against
  // the fade-in and in the end stop the source.
  next->PendingRoutine.Stop();
  next->PendingRoutine = Start(FadeInAudioItem(next, decrement, delay));
  return next->ID;
}

// A free one. In the middle of a cross-fade there is none, and the quieter tune is cut short.
AudioPoolItem& AudioManager::TakeMusicItem() {
  // A free item counts as -1, below a playing one that has faded to 0, so it is picked first. The
  // list must not be empty, because the result is dereferenced.
  const auto loudness = [](const AudioPoolItem& item) { return item.Playing ? item.Source->Volume() : -1; };
  return *std::ranges::min_element(_musicSources, {}, loudness);
}

void AudioManager::StopMusic() {
  for (AudioPoolItem& item : _musicSources)
    if (item.Playing) FadeOut(item, 0.1f, 0.1f);
}

float AudioManager::GetCurrentTimeOfMusic(SoundId musicId) const {
  // Playing is not asked, so an id goes on matching after its tune has faded out, until the item
  // gets another.
  const auto item = std::ranges::find(_musicSources, musicId, &AudioPoolItem::ID);
  return item != _musicSources.end() ? item->Source->Time() : 0;
}

void AudioManager::FadeOut(AudioPoolItem& item, float decrement, float step) {
  item.FadingOut = true;
  item.PendingRoutine.Stop();
  item.PendingRoutine = Start(FadeOutAudioItem(&item, decrement, step));
}

Routine AudioManager::FadeInAudioItem(AudioPoolItem* item, float increment, float step) {
  // Starts from the volume the item has now: a tune turned round at 0.4 needs about six steps of
  // 0.1 rather than ten.
  while (item->Source->Volume() < 1) {
    item->Source->SetVolume(item->Source->Volume() + increment);
    co_await Seconds(step);
  }
}

Routine AudioManager::FadeOutAudioItem(AudioPoolItem* item, float decrement, float step) {
  while (item->Source->Volume() > 0) {
    item->Source->SetVolume(item->Source->Volume() - decrement);
    co_await Seconds(step);
  }
  item->Source->Stop();
  item->Source->loop = false;
  // From here on TakeMusicItem sees the item as free. FadingOut stays set until PlayMusicWithLoop
  // uses the item again.
  item->Playing = false;
}

SoundId AudioManager::PlayAdaptiveSound(const std::string& track, const SoundClip& clip, float volume,
                                        float spatialBlend, int, bool fadeExit, float startTime, bool loop,
                                        SoundId idToChange, bool) {
  if (!CanPlay(track, clip, volume)) return 0;
  if (AMusicItem* replaced = FindPlayingLayer(idToChange); replaced && replaced->FadeCorutine)
    Start(std::move(replaced->FadeCorutine));

  // Unlike music, a layer does not cut another short: with every source busy the call gives 0. A
  // replaced layer still holds its source while it fades.
  const auto item = std::ranges::find(_adaptiveMusicSources, false, &AMusicItem::Playing);
  if (item == _adaptiveMusicSources.end()) return 0;
  const SoundId id = Load(*item, track, clip, volume, spatialBlend, loop);
  item->Source->SetTime(startTime);
  item->Source->Play();
  _activeAdativeSources[id] = &*item;
  if (!loop) item->Corutine = Start(StopAdativeSound(id, clip.Length()));
  item->FadeCorutine = fadeExit ? FadeAditiveSound(id, 0.01f) : Routine();
  return id;
}

float AudioManager::GetCurrentTimeOfItem(SoundId itemId) const {
  const auto item = _activeAdativeSources.find(itemId);
  return item != _activeAdativeSources.end() ? item->second->Source->Time() : 0;
}

// Null once that layer has ended, even if its source now plays another.
AMusicItem* AudioManager::FindPlayingLayer(SoundId id) {
  const auto item = std::ranges::find(_adaptiveMusicSources, id, &AMusicItem::ID);
  return item != _adaptiveMusicSources.end() && item->Playing ? &*item : nullptr;
}

Routine AudioManager::StopAdativeSound(SoundId id, float duration) {
  co_await Seconds(duration);
  // Looked up after the wait, because the layer may have ended meanwhile and its source may play
  // another, which must not be stopped.
  if (AMusicItem* item = FindPlayingLayer(id)) {
    item->Source->Stop();
    item->Playing = false;
  }
}

// The layer runs on in silence, so that its time can still be asked.
Routine AudioManager::FadeAditiveSound(SoundId id, float step) {
  while (AMusicItem* item = FindPlayingLayer(id)) {
    if (item->Source->Volume() == 0) {
      item->Corutine.Stop();
      item->Playing = false;
      co_return;
    }
    // One step a frame: from 0.5, steps of 0.01 take about fifty frames, so the fade's length
    // depends on the frame rate.
    item->Source->SetVolume(item->Source->Volume() - step);
    co_await NextFrame();
  }
}

}  // namespace Quenlow::AudioManagement
