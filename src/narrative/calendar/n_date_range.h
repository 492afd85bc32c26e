#pragma once

#include "platform/date_time.h"

namespace Quenlow::NarrativeEngine {

// When an activity may appear. Both ends count; a start at the maximum date means never again.
class NDateRange {
 public:
  NDateRange(DateTime startDate, DateTime endDate) : startDate(startDate), endDate(endDate) {}
  static NDateRange Default() { return {DateTime::Min(), DateTime::Max()}; }
  // The default range for a text that is not one.
  static NDateRange FromString(std::string_view text);

  DateTime StartDate() const { return startDate; }
  DateTime EndDate() const { return endDate; }
  bool Contains(DateTime time) const { return startDate <= time && time <= endDate; }
  // "start: <date>, end: <date>"
  std::string ToString() const;
  bool operator==(const NDateRange&) const = default;

 private:
  DateTime startDate;
  DateTime endDate;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NDateRange;
