#pragma once

#include <functional>
#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/playback.h"

class SoundDevice;
class SoundStream;

// Moves every playback along, and makes it heard where it can be. The speakers are opened by the first sound,
// on a thread of their own so that no frame waits for them; until they are, every sound waits at its start.
// Without them, and in a headless run, nothing is decoded and positions follow the frames' real time.
class SoundSystem {
 public:
  using MixListener = std::function<void(std::span<const float>)>;
  using Opener = std::function<std::unique_ptr<SoundDevice>()>;

  SoundSystem();
  ~SoundSystem();

  // It is heard from the end of this frame, for as long as the caller holds the result.
  std::shared_ptr<Playback> Start(Playback playback);

  // In place of the speakers, hands each frame's mix to the listener: left and right in turn, at
  // SoundDevice::kLoopbackRate. An empty listener goes back to silence.
  void UseLoopback(MixListener listener);
  // Opens these in place of the machine's speakers, headless or not.
  void UseSpeakers(Opener open);

  // For the frame loop.
  void Update(double realSeconds);
  void SetPaused(bool paused);

 private:
  struct Voice {
    std::weak_ptr<Playback> playback;
    std::unique_ptr<SoundStream> stream;
    SoundShape shape;
  };

  void ChangeDevice(std::unique_ptr<SoundDevice> next);
  // False while the speakers are still opening.
  bool KeepSpeakers();
  void Feed(Voice& voice, Playback& playback);
  void RenderLoopback(double seconds);
  static void Advance(Voice& voice, Playback& playback, double seconds);

  // Before the voices, whose streams must go first.
  std::unique_ptr<SoundDevice> device;
  std::vector<Voice> voices;
  MixListener mixListener;
  Opener openSpeakers;
  std::future<std::unique_ptr<SoundDevice>> opening;
  bool paused = false;
  double unmixedFrames = 0;
  bool triedSpeakers = false;
};
