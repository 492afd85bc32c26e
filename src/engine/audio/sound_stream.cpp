/*
 * Keeps an OpenAL source supplied with short decoded buffers and counts the frames that have been
 * heard. Feed frees the buffers the source has finished, decodes a few new ones and starts the
 * source if it is not playing. Each dropped chunk adds its length to droppedFrames, from which
 * TakePlayedSeconds works out the progress. The queue here mirrors the source's own, oldest first,
 * so both must change together.
 */
#include "engine/audio/sound_stream.h"

#include "engine/audio/al_calls.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Two seconds in hand ride out the long frame of a scene load. They are gathered over several frames.
constexpr int kChunksPerSecond = 4;
constexpr size_t kMostChunks = 8;
constexpr int kChunksPerFeed = 2;

int Query(ALuint source, ALenum property) {
  ALint value = 0;
  Al()->alGetSourcei(source, property, &value);
  return value;
}

}  // namespace

SoundStream::SoundStream(VorbisReader opened, double startSeconds) : reader(std::move(opened)) {
  if (startSeconds > 0) reader.Seek(startSeconds);
  Al()->alGenSources(1, &source);
  Al()->alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

SoundStream::~SoundStream() {
  // The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
  Al()->alDeleteSources(1, &source);
  for (const Chunk& chunk : queue) Al()->alDeleteBuffers(1, &chunk.buffer);
}

void SoundStream::Shape(float gain, float pitch, float pan) {
  Al()->alSourcef(source, AL_GAIN, gain);
  Al()->alSourcef(source, AL_PITCH, pitch);
  // The point lies on a half circle of radius 1, so panning leaves the distance alone: pan 0.6
  // gives z -0.8.
  Al()->alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(std::max(0.0f, 1 - pan * pan)));
}

void SoundStream::Feed(bool loop) {
  // The state is read first: a source that has run dry replays its whole queue, so that must be emptied
  // before.
  const bool running = Query(source, AL_SOURCE_STATE) == AL_PLAYING;
  for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) DropOldestChunk();
  if (!running) Al()->alSourceRewind(source);

  for (int fed = 0; fed < kChunksPerFeed && queue.size() < kMostChunks; ++fed) QueueChunk(loop);
  if (!running && !queue.empty()) Al()->alSourcePlay(source);
}

double SoundStream::TakePlayedSeconds() {
  // The offset counts from the front of the queue, so dropping a played chunk moves frames from
  // one term to the other and leaves the sum alone.
  int64_t frames = droppedFrames + Query(source, AL_SAMPLE_OFFSET);
  // A stopped source reports offset 0 although it has played everything queued.
  if (Query(source, AL_SOURCE_STATE) == AL_STOPPED) {
    while (!queue.empty()) DropOldestChunk();
    frames = droppedFrames;
  }
  const int64_t played = frames - std::exchange(reportedFrames, frames);
  return static_cast<double>(played) / reader.Rate();
}

void SoundStream::QueueChunk(bool loop) {
  if (exhausted && !loop) return;
  // Dividing first keeps whole frames: 22050 Hz stereo gives 5512 * 2 = 11024 samples.
  std::vector<int16_t> samples(static_cast<size_t>(reader.Rate() / kChunksPerSecond * reader.Channels()));
  size_t filled = reader.Read(samples);
  while (loop && filled < samples.size()) {
    reader.Seek(0);
    const size_t more = reader.Read(std::span(samples).subspan(filled));
    // Without this, a sound that yields nothing even from its start would loop forever.
    if (more == 0) break;
    filled += more;
  }
  exhausted = filled < samples.size();
  if (filled == 0) return;

  Chunk chunk{.frames = static_cast<int64_t>(filled) / reader.Channels()};
  Al()->alGenBuffers(1, &chunk.buffer);
  Al()->alBufferData(chunk.buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(filled * sizeof(int16_t)), reader.Rate());
  Al()->alSourceQueueBuffers(source, 1, &chunk.buffer);
  queue.push_back(chunk);
}

void SoundStream::DropOldestChunk() {
  Chunk& chunk = queue.front();
  Al()->alSourceUnqueueBuffers(source, 1, &chunk.buffer);
  Al()->alDeleteBuffers(1, &chunk.buffer);
  droppedFrames += chunk.frames;
  queue.pop_front();
}
