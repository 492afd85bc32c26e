#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/data/json.h"

class Reader;

// A number that changes over time, through keys. Before the first key and after the last it holds still; with
// no keys it is 0. Authored as {0: 0, 0.3 BackOut: 1, 1: 0.5}, with an optional `ease` for the keys that name
// none, as one constant number, or as the name of an ease, which runs from (0, 0) to (1, 1).
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Smooth;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys);

  float At(float time) const;
  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
  const std::vector<Key>& Keys() const { return keys; }
  void Add(Key key);

  void ReadFrom(const Json& json, Reader& reader);
  // Walks authored keys whose values may be of any type.
  static void ReadKeys(const Json& json, Reader& reader,
                       const std::function<void(float time, Ease ease, const Json& value)>& take);

 private:
  float SlopeAt(size_t index) const;

  std::vector<Key> keys;
};
