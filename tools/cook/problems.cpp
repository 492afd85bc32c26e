/*
 * Formats problems as lines of text and stores each distinct line once, in order of arrival.
 */
#include "cook/problems.h"

#include <fmt/format.h>

Origin Origin::AtLine(int other) const {
  Origin moved = *this;
  moved.line = other;
  return moved;
}

std::string Origin::Text() const { return fmt::format("{}:{}", file ? *file : "resources", line); }

void Problems::Add(const Origin& origin, const std::string& message, const std::string& remark) {
  const std::string line = fmt::format("{}: {}", origin.Text(), message);
  const std::lock_guard lock(mutex);
  // Only the line without the remark is compared, so when a problem comes again with another
  // remark, the first one stays.
  if (seen.insert(line).second) lines.push_back(remark.empty() ? line : fmt::format("{} ({})", line, remark));
}

void Problems::Print() const {
  for (const std::string& line : lines) fmt::print(stderr, "{}\n", line);
}
