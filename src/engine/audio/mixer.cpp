/*
 * Keeps a level in decibels for each named group and turns it into a gain. A MixerGroup holds the
 * mixer and a name, not the level, so a change through SetDecibels is heard by groups handed out
 * earlier.
 */
#include "engine/audio/mixer.h"

#include "engine/data/describe.h"

REGISTER_TYPE(Mixer);

void MixerGroup::Describe(Type<MixerGroup>& type) {
  type.Field("mixer", &MixerGroup::mixer).Field("name", &MixerGroup::name).Names("mixer group");
}

float MixerGroup::Gain() const {
  // No mixer, or a name it does not have, counts as 0 decibels, which is a gain of 1.
  const float decibels = mixer ? mixer->GetDecibels(name).value_or(0) : 0;
  // -6 gives about 0.5. At kSilence the formula would still leave 0.0001, so silence is made
  // exact.
  return decibels > Mixer::kSilence ? std::pow(10.0f, decibels / 20) : 0;
}

void Mixer::Describe(Type<Mixer>& type) {
  type.Field("groups", &Mixer::groups);
  type.Check([](Mixer& mixer, Checker& check) {
    for (const auto& [name, decibels] : mixer.groups) check.Declare("mixer group", name);
  });
}

std::vector<MixerGroup> Mixer::Groups() {
  std::vector<MixerGroup> all;
  for (const auto& [name, decibels] : groups) all.push_back({this, name});
  return all;
}

MixerGroup Mixer::FindGroup(const std::string& name) {
  return groups.Find(name) ? MixerGroup{this, name} : MixerGroup{};
}

std::optional<float> Mixer::GetDecibels(const std::string& parameter) const {
  const float* level = groups.Find(parameter);
  return level ? std::optional(*level) : std::nullopt;
}

// Changes existing levels only; an unknown name does not add a group.
bool Mixer::SetDecibels(const std::string& parameter, float decibels) {
  float* level = groups.Find(parameter);
  if (level) *level = decibels;
  return level != nullptr;
}
