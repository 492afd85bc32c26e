#pragma once

#include "engine/audio/sound_source.h"
#include "engine/data/enum_info.h"

enum class AudioMode { Beeps, SoundEffect };
DESCRIBE_ENUM(AudioMode, Beeps, SoundEffect);

// The sound of the writer on the same node: beeps as glyphs appear, one effect for the whole line, or the
// line's voice-over. The source's volume eases towards a target.
class WriterAudio : public Component {
 public:
  static void Describe(Type<WriterAudio>& type);

  // The writer's steps.
  void OnStart(const SoundClip& voiceOver);
  void OnGlyph();
  void OnAllWritten();
  void OnEnd(bool stopVoiceover);

  bool IsPlayingVoiceover() const { return playingVoiceover && targetAudioSource->IsPlaying(); }
  void SetPitch(float pitch);

  void OnUpdate() override;

 protected:
  // Starts the sound of a line; the clip may be empty.
  virtual void Play(const SoundClip& clip);

  float volume = 1;
  bool loop = true;
  Handle<SoundSource> targetAudioSource;
  AudioMode audioMode = AudioMode::Beeps;
  std::vector<SoundClip> beepSounds;
  SoundClip soundEffect;

  float targetVolume = 0;
  bool playBeeps = false;
  bool playingVoiceover = false;

 private:
  double nextBeepAt = 0;
  size_t beepCount = 0;
};
