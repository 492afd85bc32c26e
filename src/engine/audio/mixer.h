#pragma once

#include <optional>

#include "engine/core/ordered_map.h"
#include "engine/data/resources.h"

class Mixer;

// One group of a mixer, for a source to play through. Without a mixer it leaves the sound as it is.
struct MixerGroup {
  static void Describe(Type<MixerGroup>& type);

  explicit operator bool() const { return static_cast<bool>(mixer); }
  float Gain() const;

  Handle<Mixer> mixer;
  std::string name;
};

// Groups of sounds that are turned up and down together. Each has a parameter of the same name: its level in
// decibels, authored as `groups: {SFX: 0, MUSIC: -6}`.
class Mixer : public Record {
 public:
  // At this level and below, a group is silent.
  static constexpr float kSilence = -80;

  static void Describe(Type<Mixer>& type);

  std::vector<MixerGroup> Groups();
  // Tests as empty when there is no such group.
  MixerGroup FindGroup(const std::string& name);
  std::optional<float> GetDecibels(const std::string& parameter) const;
  // False when there is no such parameter.
  bool SetDecibels(const std::string& parameter, float decibels);

 private:
  OrderedMap<std::string, float> groups;
};
