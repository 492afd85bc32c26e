#pragma once

#include <utility>

#include "platform/random.h"

// Reordering of any list that has `at` and `size`.
namespace ListExtensionMethods {

template <class List>
void Swap(List& list, size_t itemA, size_t itemB) {
  std::swap(list.at(itemA), list.at(itemB));
}

// The first `keep` items stay where they are.
template <class List>
void Shuffle(List& list, size_t keep = 0) {
  for (size_t count = list.size(); count > keep + 1; --count)
    Swap(list, keep + Random::Index(count - keep), count - 1);
}

}  // namespace ListExtensionMethods
