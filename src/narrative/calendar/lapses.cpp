/*
 * Reads calendar lapses from JSON and tests dates against them. A list lapse is a set of numbers
 * or, when ParseSpan accepts the text, a range. Ranges and yearly windows both end in
 * CheckIfIsInRange, which handles the wrap.
 */
#include "narrative/calendar/lapses.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "platform/number_text.h"
#include "platform/text_tools.h"

namespace Quenlow::NarrativeEngine {

// The order of the two numbers is not checked, since 22-2 is a valid range that wraps.
std::optional<std::pair<int, int>> ParseSpan(const Json& json) {
  if (!json.is_string()) return std::nullopt;
  const std::vector<std::string> ends = TextTools::Split(json.get_ref<const std::string&>(), '-');
  const auto from = NumberText::ParseInt(ends.front()), to = NumberText::ParseInt(ends.back());
  if (ends.size() != 2 || !from || !to) return std::nullopt;
  return std::pair(*from, *to);
}

// A value before the start moves to the next cycle, as does an end before the start. For 22 to 2
// of 24, hour 1 becomes 25 and the end 26, so it holds; hour 12 becomes 36 and does not.
bool NModifierLapse::CheckIfIsInRange(int from, int to, int total, int testedValue) {
  if (testedValue < from) testedValue += total;
  if (to < from) to += total;
  return from <= testedValue && testedValue <= to;
}

void ListLapse::ReadFrom(const Json& json, Reader& reader) {
  if (const auto span = ParseSpan(json)) {
    mode = NModifierLapseMode::Range;
    lapse = {span->first, span->second};
  } else {
    reader.Read(json, lapse);
  }
  const int last = first + total - 1;
  for (const int value : lapse)
    if (value < first || value > last)
      reader.Problem(json, fmt::format("{} is not from {} to {}", value, first, last));
}

bool ListLapse::Holds(int value) const {
  if (mode == NModifierLapseMode::Multiple) return std::ranges::count(lapse, value) > 0;
  return lapse.size() >= 2 && CheckIfIsInRange(lapse[0], lapse[1], total, value);
}

void NDateLapse::ReadFrom(const Json& json, Reader& reader) {
  std::vector<std::string> ends;
  reader.Read(json, ends);
  if (ends.size() != 2 || !DateTime::Parse(ends[0]) || !DateTime::Parse(ends[1]))
    return reader.Problem(json, "expected two dates, such as [2019-12-20, 2019-01-06]");
  fromDate = ends[0];
  toDate = ends[1];
}

// The years are ignored. From 2019-12-20 to 2019-01-06 is day 354 to day 6, which becomes 371;
// January 3 counts as 368 and is inside.
bool NDateLapse::TimeInRange(DateTime time) const {
  const auto from = DateTime::Parse(fromDate), to = DateTime::Parse(toDate);
  return from && to && CheckIfIsInRange(from->DayOfYear(), to->DayOfYear(), 365, time.DayOfYear());
}

}  // namespace Quenlow::NarrativeEngine
