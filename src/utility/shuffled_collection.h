#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/random.h"

namespace Vadu_Framework {

// A shuffle bag: it hands out every element once, in random order, and then starts a new round. It can keep a
// round from starting with the element that ended the one before. It needs at least one element.
template <class T>
class ShuffledCollection {
 public:
  ShuffledCollection(std::vector<T> elements, bool preventShuffleStartsWithLastElement)
      : ShuffledCollection(std::make_shared<std::vector<T>>(std::move(elements)),
                           preventShuffleStartsWithLastElement) {}
  // Follows the caller's list, whose length must change only between rounds.
  ShuffledCollection(std::shared_ptr<std::vector<T>> elements, bool preventShuffleStartsWithLastElement)
      : elements(std::move(elements)),
        preventShuffleStartsWithLastElement(preventShuffleStartsWithLastElement) {
    Shuffle();
  }

  T GetNextElement() {
    if (currentShuffleListIndex >= std::min(elements->size(), list.size())) {
      Shuffle();
      currentShuffleListIndex = 0;
    }
    lastReturnedElement = list.at(currentShuffleListIndex++);
    return *lastReturnedElement;
  }

  void Shuffle() {
    std::vector<T> pool = *elements;
    list.clear();
    while (!pool.empty()) {
      const auto drawn = pool.begin() + Random::Index(pool.size());
      const bool mustNotRepeat = list.empty() && preventShuffleStartsWithLastElement && pool.size() > 1;
      if (mustNotRepeat && drawn == std::find(pool.begin(), pool.end(), lastReturnedElement)) continue;
      list.push_back(std::move(*drawn));
      pool.erase(drawn);
    }
  }

  int LeftElements() const { return static_cast<int>(elements->size() - currentShuffleListIndex); }
  // The order of this round.
  const std::vector<T>& List() const { return list; }
  void SetList(std::vector<T> order) { list = std::move(order); }

 private:
  std::shared_ptr<std::vector<T>> elements;
  size_t currentShuffleListIndex = 0;
  std::optional<T> lastReturnedElement;
  bool preventShuffleStartsWithLastElement;
  std::vector<T> list;
};

}  // namespace Vadu_Framework
