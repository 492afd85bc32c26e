/*
 * Turns a date range into one line of text and back, the form in which appear dates are saved.
 */
#include "narrative/calendar/n_date_range.h"

#include <fmt/format.h>

namespace Quenlow::NarrativeEngine {

namespace {
constexpr std::string_view kStart = "start: ", kEnd = ", end: ";
}

NDateRange NDateRange::FromString(std::string_view text) {
  const size_t startAt = text.find(kStart);
  if (startAt == text.npos) return Default();
  // Cut off first, so that the end mark is looked for only behind the start mark.
  text.remove_prefix(startAt + kStart.size());
  const size_t endAt = text.rfind(kEnd);
  if (endAt == text.npos) return Default();
  const auto start = DateTime::Parse(text.substr(0, endAt));
  const auto end = DateTime::Parse(text.substr(endAt + kEnd.size()));
  // A start after the end is accepted, and such a range contains nothing.
  return start && end ? NDateRange(*start, *end) : Default();
}

std::string NDateRange::ToString() const {
  return fmt::format("{}{}{}{}", kStart, startDate.ToString(), kEnd, endDate.ToString());
}

}  // namespace Quenlow::NarrativeEngine
