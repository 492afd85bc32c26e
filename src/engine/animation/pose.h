#pragma once

#include "engine/animation/property_binding.h"

// The values of one animator's properties while a frame's clips are blended, and the way to their nodes.
class Pose {
 public:
  // A clip at some moment.
  struct Sample {
    const std::vector<Track>* tracks = nullptr;
    float time = 0;
  };

  void Bind(const TrackTable& table, Node& root, std::vector<std::string>& problems);

  // Starts from what was authored.
  void Begin();
  // Lays a layer over the pose so far. `share` is how far its clip has taken over from the `fading` one.
  void Blend(Sample clip, Sample fading, float share, float weight);
  // Active flags go separately, since writing one runs game code.
  void WriteValues();
  void WriteActiveFlags();

 private:
  void Mix(Sample clip, float steppedWeight, float blendShare);
  void Write(std::initializer_list<AnimatedProperty::Kind> kinds);

  const TrackTable* table = nullptr;
  std::vector<PropertyBinding> bindings;
  std::vector<Vec4> values, beneath;
  std::vector<PropertyBinding::Mask> driven;
};
