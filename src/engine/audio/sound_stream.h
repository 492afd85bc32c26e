#pragma once

#include <cstdint>
#include <deque>

#include "engine/audio/vorbis_reader.h"

// Feeds one sound to the open device, decoding only a little ahead of what is heard. It must not outlive the
// device.
class SoundStream {
 public:
  SoundStream(VorbisReader reader, double startSeconds);
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;
  ~SoundStream();

  // Pan runs from -1 (left) to 1 and moves only mono sounds.
  void Shape(float gain, float pitch, float pan);
  // Decodes some more and keeps the sound going. Call it every frame.
  void Feed(bool loop);
  // How much of the sound has been heard since the last call.
  double TakePlayedSeconds();
  bool HasEnded() const { return exhausted && queue.empty(); }

 private:
  struct Chunk {
    unsigned buffer = 0;
    int64_t frames = 0;
  };

  void QueueChunk(bool loop);
  void DropOldestChunk();

  VorbisReader reader;
  unsigned source = 0;
  std::deque<Chunk> queue;
  int64_t droppedFrames = 0;
  int64_t reportedFrames = 0;
  bool exhausted = false;
};
