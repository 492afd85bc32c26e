/*
 * Scales numbers from the run's generator; both Range forms and Value draw through Index, which
 * takes one number, or none for a count of 0.
 */
#include "platform/random.h"

#include <algorithm>
#include <random>

#include "platform/run_state.h"

namespace {

// The standard fixes this generator's output but not its distributions, so the draws are scaled by hand.
struct SharedGenerator {
  std::mt19937_64 next{1};
};

uint64_t Draw() { return RunState<SharedGenerator>().next(); }

}  // namespace

void Random::Seed(uint64_t seed) { RunState<SharedGenerator>().next.seed(seed); }

int Random::Range(int from, int to) {
  int64_t length = int64_t{to} - from;
  // Range(5, 2) has length -3 and steps 0 to 2, giving 5, 4 or 3.
  auto steps = static_cast<int64_t>(Index(std::abs(length)));
  return static_cast<int>(length < 0 ? from - steps : from + steps);
}

float Random::Range(float from, float to) {
  auto value = static_cast<float>(from + (double{to} - from) * Value());
  return std::clamp(value, std::min(from, to), std::max(from, to));
}

float Random::Value() {
  // A float holds every whole number up to this one exactly.
  constexpr int kSteps = 1 << 24;
  return static_cast<float>(Index(kSteps + 1)) / kSteps;
}

size_t Random::Index(size_t count) { return count == 0 ? 0 : Draw() % count; }
