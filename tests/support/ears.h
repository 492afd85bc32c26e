#pragma once

#include <vector>

class SoundClip;

// A stretch of stereo sound, left and right in turn.
struct Recording {
  // What that clip holds from `start` on, wrapping at its end.
  static Recording Of(const SoundClip& clip, double start, double seconds);

  // Root mean square, where full scale is 1.
  float Level() const;
  float LeftLevel() const;
  float RightLevel() const;
  // The gain at which `part` is heard in this, both starting together; near 0 when it is not.
  float GainOf(const Recording& part) const;

  std::vector<float> samples;
};

// While it exists, sound is really mixed, frame by frame, and recorded here. Make it after the engine has
// booted.
class Ears {
 public:
  Ears();
  Ears(const Ears&) = delete;
  ~Ears();

  // Everything heard since the last call.
  Recording Take();

 private:
  Recording heard;
};
