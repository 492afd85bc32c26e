/*
 * Builds the message for a name that is not known, suggesting the known name that takes the fewest
 * single-letter edits to reach.
 */
#include "engine/data/resource_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

size_t EditDistance(std::string_view a, std::string_view b) {
  // One row is enough: row[i] is the distance from the letters of `a` taken so far to the first i
  // letters of `b`. "colr" to "color" gives 1.
  std::vector<size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char letter : a) {
    size_t diagonal = row[0]++;
    for (size_t i = 1; i < row.size(); ++i) {
      const size_t best = std::min({row[i] + 1, row[i - 1] + 1, diagonal + (letter != b[i - 1])});
      diagonal = std::exchange(row[i], best);
    }
  }
  return row.back();
}

}  // namespace

std::string UnknownName(std::string_view what, std::string_view name, std::span<const std::string> known) {
  std::string message = fmt::format("unknown {} \"{}\"", what, name);
  if (known.empty()) return message;
  // A suggestion is made however far off it is, and the first of equals wins.
  const auto nearest = std::ranges::min_element(
      known, {}, [&](const std::string& other) { return EditDistance(name, other); });
  return fmt::format("{}; did you mean \"{}\"?", message, *nearest);
}
