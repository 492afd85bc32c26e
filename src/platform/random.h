#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

// The run's shared random generator. A seed gives the same draws on every machine; until a Platform or a test
// seeds it, it has a fixed one.
namespace Random {

void Seed(uint64_t seed);

// From `from` up to but not including `to`; `from` when they are equal.
int Range(int from, int to);
// Both ends included.
float Range(float from, float to);
// From 0 to 1, both included.
float Value();
// A place in a list of this length; 0 for an empty one.
size_t Index(size_t count);

// Throws std::out_of_range for an empty list.
template <class List>
auto& Pick(List& list) {
  return list.at(Index(list.size()));
}

template <class List>
void Shuffle(List& list) {
  for (size_t count = std::size(list); count > 1; --count) std::swap(list[count - 1], list[Index(count)]);
}

}  // namespace Random
