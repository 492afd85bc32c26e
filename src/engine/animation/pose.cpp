/*
 * Blends clips into one value per property, then hands the values to the bindings. Begin resets
 * the values to rest and clears the driven bits, Blend is called for each layer from the bottom
 * up, and the writes come last. Bindings, values and bits share the index that a track holds as
 * its property.
 */
#include "engine/animation/pose.h"

using enum AnimatedProperty::Kind;

void Pose::Bind(const TrackTable& tracks, Node& root, std::vector<std::string>& problems) {
  // Only the address is kept, so the table must outlive this binding.
  table = &tracks;
  bindings.clear();
  for (const AnimatedProperty& property : tracks.properties) bindings.emplace_back(property, root, problems);
  values.resize(bindings.size());
  beneath.resize(bindings.size());
  driven.resize(bindings.size());
}

void Pose::Begin() {
  std::ranges::transform(bindings, values.begin(), &PropertyBinding::Rest);
  std::ranges::fill(driven, 0);
}

void Pose::Blend(Sample clip, Sample fading, float share, float weight) {
  if (weight <= 0) return;
  // Both mixes measure from this copy, so their order does not skew the result: from 0, with 10
  // fading into 20 at share 0.25 and full weight, the value is 7.5 + 5 = 12.5.
  beneath = values;
  // A stepped weight of 0 leaves out the stepped tracks of the fading clip.
  if (fading.tracks && share < 1) Mix(fading, 0, weight * (1 - share));
  Mix(clip, weight, weight * share);
}

// Stepped tracks cannot be blended: they show when their layer has at least half its weight.
void Pose::Mix(Sample clip, float steppedWeight, float blendShare) {
  for (const Track& track : *clip.tracks) {
    if (track.stepped && steppedWeight < 0.5f) continue;
    const float wanted = track.curve.At(clip.time);
    float& value = values[track.property][track.channel];
    if (track.stepped || blendShare >= 1)
      value = wanted;
    else
      value += (wanted - beneath[track.property][track.channel]) * blendShare;
    driven[track.property] |= 1u << track.channel;
  }
}

void Pose::WriteValues() {
  Write({Position, Rotation, Scale, Field});
  // Offsets come second, so that they are laid over the position, rotation and scale just written.
  Write({Move, Turn, Stretch});
}

void Pose::WriteActiveFlags() { Write({Active}); }

void Pose::Write(std::initializer_list<AnimatedProperty::Kind> kinds) {
  for (size_t i = 0; i < bindings.size(); ++i)
    if (std::ranges::count(kinds, bindings[i].GetKind()) > 0)
      bindings[i].Write(values[i], driven[i], table->sprites);
}
