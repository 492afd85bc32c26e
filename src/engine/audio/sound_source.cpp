/*
 * Plays one main clip, which can be paused and moved in time, and any number of one-shots beside
 * it. Each playback asks Shape how it should sound, so changes to volume, pitch, group or place
 * reach sounds already under way. While no clip is under way, startTime holds the place where the
 * next Play begins.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_system.h"
#include "engine/data/describe.h"
#include "platform/run_state.h"

REGISTER_TYPE(SoundSource);

namespace {

constexpr float kLowestPitch = 0.05f;
constexpr float kHighestPitch = 4;

std::shared_ptr<Playback> StartPlayback(const SoundClip& clip, float position,
                                        std::function<SoundShape()> shape) {
  return RunState<SoundSystem>().Start(
      {.file = clip.File(), .length = clip.Length(), .position = position, .shape = std::move(shape)});
}

}  // namespace

void SoundSource::Describe(Type<SoundSource>& type) {
  type.Field("clip", &SoundSource::clip).Shorthand("clip");
  type.Field("volume", &SoundSource::volume)
      .Field("pitch", &SoundSource::pitch)
      .Field("loop", &SoundSource::loop);
  type.Field("playOnEnable", &SoundSource::playOnEnable).Field("spatialBlend", &SoundSource::spatialBlend);
  type.Field("group", &SoundSource::group);
  type.Operation("Play", &SoundSource::Play).Operation("Stop", &SoundSource::Stop);
  type.Operation("Pause", &SoundSource::Pause).Operation("SetVolume", &SoundSource::SetVolume);
}

void SoundSource::SetClip(SoundClip value) {
  // Clips compare by path, so one that differs only in its name is taken over without stopping the
  // sound.
  if (value != clip) {
    playback.reset();
    startTime = 0;
  }
  clip = std::move(value);
}

void SoundSource::Play() {
  if (!IsRunning() || !clip) return;
  // Only a paused clip resumes. One that is already sounding starts over, and the exchange uses up
  // a start time set earlier, so the Play after that begins at 0.
  if (IsClipUnderWay() && playback->paused)
    playback->paused = false;
  else
    StartClip(std::exchange(startTime, 0.0f));
}

void SoundSource::Stop() {
  playback.reset();
  oneShots.clear();
  startTime = 0;
}

void SoundSource::Pause() {
  if (playback) playback->paused = true;
}

void SoundSource::PlayOneShot(const SoundClip& shot, float volumeScale) {
  if (!IsRunning() || !shot) return;
  // Finished shots are dropped here, so the list does not grow with each new one.
  std::erase_if(oneShots, [](const auto& earlier) { return earlier->ended; });
  oneShots.push_back(StartPlayback(shot, 0, [this, volumeScale] { return Shape(volumeScale, false); }));
}

bool SoundSource::IsPlaying() const {
  if (IsClipUnderWay() && !playback->paused) return true;
  return std::ranges::any_of(oneShots, [](const auto& shot) { return !shot->ended; });
}

float SoundSource::Time() const {
  return IsClipUnderWay() ? static_cast<float>(playback->position) : startTime;
}

void SoundSource::SetTime(float seconds) {
  // Without a clip the length is 0, and so is the time.
  seconds = std::clamp(seconds, 0.0f, clip.Length());
  if (!IsClipUnderWay()) {
    startTime = seconds;
    return;
  }
  // Moving means starting a new playback, which is not paused, so the flag is carried over.
  const bool paused = playback->paused;
  StartClip(seconds);
  playback->paused = paused;
}

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

bool SoundSource::IsClipUnderWay() const { return playback && !playback->ended; }

void SoundSource::StartClip(float seconds) {
  // Reads loop at each request, so switching it takes effect during the clip; one-shots pass
  // false.
  playback = StartPlayback(clip, seconds, [this] { return Shape(1, loop); });
}

SoundShape SoundSource::Shape(float volumeScale, bool loops) const {
  SoundShape shape{.gain = Volume() * std::max(volumeScale, 0.0f) * group.Gain(),
                   .pitch = std::clamp(pitch, kLowestPitch, kHighestPitch),
                   .loop = loops};
  const SoundListener* listener = spatialBlend > 0 ? SoundListener::Current() : nullptr;
  if (!listener) return shape;

  const Node& ears = listener->GetNode();
  // Turned into the listener's own axes, so that x tells how far to the side the source is.
  const Vec3 offset = glm::inverse(ears.Rotation()) * (GetNode().Position() - ears.Position());
  // At least 1, which avoids a division by 0 and keeps near sounds from growing louder than their
  // own gain.
  const float distance = std::max(1.0f, glm::length(offset));
  const float blend = std::min(spatialBlend, 1.0f);
  // At an offset of (3, 0, 4) the distance is 5. A full blend gives a gain of 0.2 and a pan of
  // 0.6; half a blend gives 0.6 and 0.3.
  shape.gain *= std::lerp(1.0f, 1 / distance, blend);
  shape.pan = blend * offset.x / distance;
  return shape;
}
