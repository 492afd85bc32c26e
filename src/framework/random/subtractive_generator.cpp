/*
 * Fills a table of 55 numbers from a seed and makes each draw the difference of two entries, which
 * then replaces one of them. The constructor scatters the first numbers and mixes them in four
 * rounds; the other draws scale the result of Next. The order of all these steps decides the
 * draws, so changing it breaks seeds already in use.
 */
#include "framework/random/subtractive_generator.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Quenlow {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedBase = 161803398;

// Large seeds overflow the subtraction, which must then wrap at 32 bits.
int32_t Subtract(int32_t left, int32_t right) {
  const auto difference = static_cast<int32_t>(static_cast<uint32_t>(left) - static_cast<uint32_t>(right));
  // Subtract(3, 5) is -2, which the modulus lifts to 2147483645.
  return difference < 0 ? difference + kModulus : difference;
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
  // The smallest int32_t has no positive counterpart, so it counts as the largest. Seeds 5 and -5
  // give the same draws.
  int32_t previous = kSeedBase - (seed < -kModulus ? kModulus : std::abs(seed));
  int32_t current = 1;
  table[kSize] = previous;
  for (int i = 1; i < kSize; ++i) {
    // 21 and 55 share no factor, so i from 1 to 54 reaches each of the slots 1 to 54 once: 21, 42,
    // 8 and so on.
    int32_t& entry = table[21 * i % kSize];
    entry = current;
    current = Subtract(previous, current);
    previous = entry;
  }
  // Done in place, so later slots subtract entries that this round has already changed.
  for (int round = 0; round < 4; ++round)
    for (int i = 1; i <= kSize; ++i) table[i] = Subtract(table[i], table[1 + (i + 30) % kSize]);
}

int32_t SubtractiveGenerator::Next() {
  // Both indexes run from 1 to 55 and then back to 1, staying 21 apart; the first draw uses slots
  // 1 and 22.
  first = first % kSize + 1;
  second = second % kSize + 1;
  const int32_t draw = Subtract(table[first], table[second]);
  // A draw equal to the modulus is lowered by one, which keeps NextDouble below 1.
  return table[first] = draw == kModulus ? kModulus - 1 : draw;
}

int32_t SubtractiveGenerator::Next(int32_t maxValue) {
  if (maxValue < 0) throw std::out_of_range("A random draw needs a maximum of at least 0");
  // The fraction is cut off, so 0.75 of 10 gives 7. A maximum of 0 still uses up a draw.
  return static_cast<int32_t>(NextDouble() * maxValue);
}

double SubtractiveGenerator::NextDouble() { return Next() * (1.0 / kModulus); }

}  // namespace Quenlow
