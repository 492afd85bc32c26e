#pragma once

#include "platform/date_time.h"

// A second list of named dates, beside that of DatesManager. The two share a date when they share its name.
class DateEvents {
 public:
  static void UpdateDatePair(const std::string& key, DateTime date);
  // The minimum date for a name that was never set.
  static DateTime GetDate(const std::string& key);
  // Leaves a name that is already there as it is. Does not save.
  static void AddDatePair(const std::string& key, std::string_view dateString);
  static void LoadDateData();
  static void SaveDates();

  static std::string DateToString(DateTime date);
  static std::optional<DateTime> StringToDate(std::string_view text) { return DateTime::Parse(text); }
};
