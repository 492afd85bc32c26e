#pragma once

#include <array>
#include <cstdint>

namespace Quenlow {

// Knuth's subtractive generator. Saves hold its seeds, so a seed must give the same draws for ever.
class SubtractiveGenerator {
 public:
  explicit SubtractiveGenerator(int32_t seed = 0);

  // From 0 to 2^31 - 2.
  int32_t Next();
  // Below the maximum; 0 for 0. Throws std::out_of_range for a negative one.
  int32_t Next(int32_t maxValue);
  // From 0 up to but not including 1.
  double NextDouble();

 private:
  static constexpr int kSize = 55;

  // Counted from 1.
  std::array<int32_t, kSize + 1> table{};
  int first = 0;
  int second = 21;
};

}  // namespace Quenlow
