#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// A count read from a damaged save may stand at either end of the range: adding to it stops there
// instead of wrapping round to the other end. The amount is wide enough for a price times a quantity.
constexpr int SaturatingAdd(int count, int64_t amount) {
  constexpr int64_t kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  return static_cast<int>(
      std::clamp(int64_t{count} + std::clamp(amount, 2 * kLeast, 2 * kMost), kLeast, kMost));
}
