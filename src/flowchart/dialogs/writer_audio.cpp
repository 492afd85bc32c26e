/*
 * Turns the writer's steps into sound on one audio source. OnStart chooses the sound through Play,
 * and OnGlyph adds the beeps. The steps only set targetVolume; OnUpdate moves the source's volume
 * towards it and stops the source once both are zero, so fades need the updates to keep running.
 */
#include "flowchart/dialogs/writer_audio.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"

REGISTER_TYPE(WriterAudio);

namespace {

constexpr float kVolumePerSecond = 10;
constexpr double kSecondsBetweenBeeps = 0.07;

}  // namespace

void WriterAudio::Describe(Type<WriterAudio>& type) {
  type.Field("volume", &WriterAudio::volume).Field("loop", &WriterAudio::loop);
  type.Field("targetAudioSource", &WriterAudio::targetAudioSource)
      .Field("audioMode", &WriterAudio::audioMode);
  type.Field("beepSounds", &WriterAudio::beepSounds).Field("soundEffect", &WriterAudio::soundEffect);
}

void WriterAudio::OnStart(const SoundClip& voiceOver) {
  // An earlier line's voice-over was left to run on.
  if (!voiceOver && IsPlayingVoiceover()) return;
  playBeeps = false;
  Play(voiceOver);
  playingVoiceover = voiceOver && targetAudioSource;
  // Has to come after Play, which sets the source's loop from the loop field.
  if (playingVoiceover) targetAudioSource->loop = false;
}

void WriterAudio::Play(const SoundClip& clip) {
  const bool hasSound = audioMode == AudioMode::Beeps ? !beepSounds.empty() : clip || soundEffect;
  if (!targetAudioSource || !hasSound) return;
  playingVoiceover = false;
  targetAudioSource->SetVolume(0);
  targetVolume = volume;
  playBeeps = !clip && audioMode == AudioMode::Beeps;
  // For beeps the clip is empty here, so the source gets none: OnGlyph plays them as one-shots.
  targetAudioSource->SetClip(clip || playBeeps ? clip : soundEffect);
  targetAudioSource->loop = loop && !playBeeps;
  if (!playBeeps) targetAudioSource->Play();
}

void WriterAudio::OnGlyph() {
  if (!playBeeps || FrameTime::Real() < nextBeepAt) return;
  // With a glyph every 0.03 s, the first one beeps, those at 0.03 and 0.06 are silent and the one
  // at 0.09 beeps.
  nextBeepAt = FrameTime::Real() + kSecondsBetweenBeeps;
  // In turn rather than at random, so that how fast a player reads never changes the game's draws.
  targetAudioSource->PlayOneShot(beepSounds[beepCount++ % beepSounds.size()]);
}

void WriterAudio::OnAllWritten() {
  if (!playingVoiceover && !playBeeps) targetVolume = 0;
}

void WriterAudio::OnEnd(bool stopVoiceover) {
  // The flag and the target volume stay as they are, so that the next OnStart can see the
  // voice-over still running.
  if (playingVoiceover && !stopVoiceover) return;
  targetVolume = 0;
  playBeeps = playingVoiceover = false;
}

void WriterAudio::SetPitch(float pitch) {
  if (targetAudioSource) targetAudioSource->pitch = pitch;
}

void WriterAudio::OnUpdate() {
  if (!targetAudioSource) return;
  targetAudioSource->SetVolume(
      MoveTowards(targetAudioSource->Volume(), targetVolume, kVolumePerSecond * FrameTime::UnscaledDelta()));
  if (targetVolume == 0 && targetAudioSource->Volume() == 0) targetAudioSource->Stop();
}
