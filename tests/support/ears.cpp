/*
 * Turns sound into numbers that tests can compare. A clip is decoded, or the live mix collected
 * through the sound system's loopback, into the same interleaved stereo floats. Levels and gains
 * then work alike on both.
 */
#include "support/ears.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_system.h"
#include "engine/audio/vorbis_reader.h"
#include "platform/run_state.h"

namespace {

// Half of the samples belong to the channel, so its mean square is 2 * energy / size. No samples
// count as silence, which avoids 0 / 0.
float ChannelLevel(const std::vector<float>& samples, size_t channel) {
  double energy = 0;
  for (size_t i = channel; i < samples.size(); i += 2) energy += samples[i] * samples[i];
  return samples.empty() ? 0
                         : static_cast<float>(std::sqrt(2 * energy / static_cast<double>(samples.size())));
}

}  // namespace

Recording Recording::Of(const SoundClip& clip, double start, double seconds) {
  VorbisReader reader = VorbisReader::Open(clip.File()).value();
  std::vector<int16_t> decoded(static_cast<size_t>(std::lround(seconds * reader.Rate()) * reader.Channels()));
  reader.Seek(start);
  // The seek to 0 runs after each read, so only the first read begins at `start` and later ones
  // wrap round.
  for (size_t filled = 0; filled < decoded.size(); reader.Seek(0))
    filled += reader.Read(std::span(decoded).subspan(filled));

  Recording recording;
  // A mono sample is written to both sides, to keep the left-right order.
  const size_t copies = reader.Channels() == 1 ? 2 : 1;
  for (const int16_t sample : decoded)
    recording.samples.insert(recording.samples.end(), copies, sample / 32768.0f);
  return recording;
}

float Recording::Level() const { return std::hypot(LeftLevel(), RightLevel()) / std::sqrt(2.0f); }
float Recording::LeftLevel() const { return ChannelLevel(samples, 0); }
float Recording::RightLevel() const { return ChannelLevel(samples, 1); }

float Recording::GainOf(const Recording& part) const {
  const auto begin = part.samples.begin();
  const auto end = begin + std::min(std::ssize(samples), std::ssize(part.samples));
  // Least squares fit over the shared length: if this is {0.5, 0.25} and `part` is {1, 0.5}, 0.625
  // / 1.25 gives 0.5.
  const double energy = std::inner_product(begin, end, begin, 0.0);
  return energy > 0 ? static_cast<float>(std::inner_product(begin, end, samples.begin(), 0.0) / energy) : 0;
}

Ears::Ears() {
  RunState<SoundSystem>().UseLoopback([this](std::span<const float> mix) {
    heard.samples.insert(heard.samples.end(), mix.begin(), mix.end());
  });
}

Ears::~Ears() {
  // The callback holds `this`, so it must go first; the run state may already have ended.
  if (auto* sound = RunStateIfAny<SoundSystem>()) sound->UseLoopback(nullptr);
}

Recording Ears::Take() { return std::exchange(heard, {}); }
