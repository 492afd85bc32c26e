#pragma once

#include "engine/core/object.h"
#include "platform/random.h"

namespace Vadu_Framework {

// The numbers from `start` to `end`. Authored as {start: 1, end: 3}.
template <class Number>
struct NumberRange {
  static void Describe(Type<NumberRange>& type);

  Number Lenght() const { return end - start; }
  // Both ends count.
  bool InRange(Number value) const { return start <= value && value <= end; }
  // A whole number is never `end`; a float may be.
  Number GetRandomValue() const { return Random::Range(start, end); }
  bool operator==(const NumberRange&) const = default;

  Number start = 0;
  Number end = 0;
};

using IntRange = NumberRange<int>;
using FloatRange = NumberRange<float>;

}  // namespace Vadu_Framework
