#pragma once

#include <filesystem>
#include <functional>

// How a sound is to be heard just now.
struct SoundShape {
  float gain = 1;
  float pitch = 1;
  // From -1 (left) to 1.
  float pan = 0;
  bool loop = false;
};

// One playing of a sound file, moved along by the SoundSystem. Its owner stops it by letting go of it.
struct Playback {
  std::filesystem::path file;
  double length = 0;
  double position = 0;
  // Asked once a frame.
  std::function<SoundShape()> shape;
  bool paused = false;
  bool ended = false;
};
