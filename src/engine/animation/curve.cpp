/*
 * Keeps keys sorted by time and finds the value between two neighbours from the ease of the later
 * one. The constructor and the walk over authored keys both go through Add, which holds the order
 * that the search in At relies on. Smooth stretches also take a slope from the neighbours of each
 * end.
 */
#include "engine/animation/curve.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "platform/number_text.h"

Curve::Curve(std::initializer_list<Key> initial) {
  for (const Key& key : initial) Add(key);
}

// A key goes after those of the same time, which makes a jump: with values 0 and 5 both at time 1,
// At(1) is 5.
void Curve::Add(Key key) { keys.insert(std::ranges::upper_bound(keys, key.time, {}, &Key::time), key); }

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  // The first key later than time, so from.time <= time < to.time below and span cannot be 0.
  const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
  if (next == 0) return keys.front().value;
  if (next == keys.size()) return keys.back().value;

  const Key &from = keys[next - 1], &to = keys[next];
  const float span = to.time - from.time, t = (time - from.time) / span;
  const float eased = LerpUnclamped(from.value, to.value, Eased(to.ease, t));
  if (to.ease != Ease::Smooth) return eased;
  // Adds the slope terms of a cubic Hermite curve. Through (0, 0), (1, 1), (2, 2) the slope at 1
  // is 1, so At(0.5) is 0.5 + 0.25 * (0 - 0.5) = 0.375.
  return eased + span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
}

// The harmonic mean of the slopes on either side, which is small enough to rule out overshoot.
float Curve::SlopeAt(size_t index) const {
  if (index == 0 || index + 1 == keys.size()) return 0;
  const Key &before = keys[index - 1], &key = keys[index], &after = keys[index + 1];
  if (before.time == key.time || key.time == after.time) return 0;
  const float in = (key.value - before.value) / (key.time - before.time);
  const float out = (after.value - key.value) / (after.time - key.time);
  // Slopes of 1 and 3 give 1.5. The sign test yields 0 at a turn and keeps the divisor from being
  // 0.
  return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

void Curve::ReadFrom(const Json& json, Reader& reader) {
  keys.clear();
  if (json.is_string()) {
    Ease ease = Ease::Linear;
    reader.Read(json, ease);
    keys = {{0, 0}, {1, 1, ease}};
    return;
  }
  ReadKeys(json, reader, [&](float time, Ease ease, const Json& authored) {
    Key key{time, 0, ease};
    reader.Read(authored, key.value);
    Add(key);
  });
}

void Curve::ReadKeys(const Json& json, Reader& reader,
                     const std::function<void(float, Ease, const Json&)>& take) {
  if (json.is_null()) return;
  if (!json.is_object()) return take(0, Ease::Smooth, json);
  Ease usual = Ease::Smooth;
  // Read before the walk, so that it holds for keys on either side of it.
  if (json.contains("ease")) reader.Read(json["ease"], usual);

  for (auto member = json.begin(); member != json.end(); ++member) {
    const std::string_view label = member.key();
    if (label == "ease") continue;
    // In "0.3 BackOut" the blank is at 3, which leaves "0.3" and "BackOut"; without a blank the
    // whole label is the time.
    const size_t blank = label.find(' ');
    const auto time = NumberText::ParseFloat(label.substr(0, blank));
    const auto ease = blank == label.npos ? usual : ParseEnum<Ease>(label.substr(blank + 1));
    if (!time || !std::isfinite(*time))
      reader.Problem(*member, fmt::format("expected a time in place of \"{}\"", label));
    else if (!ease)
      reader.Unknown(*member, "ease", label.substr(blank + 1), DescribeEnum(usual).names);
    else
      take(*time, *ease, *member);
  }
}
