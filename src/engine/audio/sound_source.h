#pragma once

#include "engine/audio/mixer.h"
#include "engine/audio/sound_clip.h"

struct Playback;
struct SoundShape;

// Plays a clip, and any number of one-shots over it. It sounds only while it is running, and takes no notice
// of the time scale.
class SoundSource : public Component {
 public:
  static void Describe(Type<SoundSource>& type);

  const SoundClip& Clip() const { return clip; }
  // Another clip stops the one that plays.
  void SetClip(SoundClip value);
  // Kept within 0 to 1.
  float Volume() const { return std::clamp(volume, 0.0f, 1.0f); }
  void SetVolume(float value) { volume = value; }

  // Starts the clip again, or from where a pause or a seek left it.
  void Play();
  // Also ends the one-shots, and rewinds.
  void Stop();
  // Holds the clip until the next Play.
  void Pause();
  void PlayOneShot(const SoundClip& shot, float volumeScale = 1);
  // The clip or a one-shot.
  bool IsPlaying() const;

  // Seconds into the clip; 0 once it has ended. A seek made while stopped is where Play will start.
  float Time() const;
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  // Speed as well as height; 1 is as recorded.
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;
  // 0 sounds the same everywhere. At 1 it comes from its node's side, and fades beyond one unit from the
  // listener.
  float spatialBlend = 0;
  MixerGroup group;

 private:
  bool IsClipUnderWay() const;
  void StartClip(float seconds);
  SoundShape Shape(float volumeScale, bool loops) const;

  SoundClip clip;
  float volume = 1;
  float startTime = 0;
  std::shared_ptr<Playback> playback;
  std::vector<std::shared_ptr<Playback>> oneShots;
};
