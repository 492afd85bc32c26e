#pragma once

#include "engine/core/object.h"
#include "engine/data/enum_info.h"
#include "engine/data/json.h"
#include "platform/date_time.h"

class Reader;

namespace Quenlow::NarrativeEngine {

enum class NDateLapseFlags { Date = 1, Month = 2, MonthDay = 4, WeekDay = 8, Hour = 16 };
DESCRIBE_ENUM(NDateLapseFlags, Date, Month, MonthDay, WeekDay, Hour);

enum class NModifierLapseMode { Multiple, Range };
DESCRIBE_ENUM(NModifierLapseMode, Multiple, Range);

// Not the numbering of NWeekDayLapse, where Sunday is 0.
enum class WeekDay { Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

// A test on one part of a date.
class NModifierLapse {
 public:
  virtual ~NModifierLapse() = default;
  virtual NDateLapseFlags Type() const = 0;
  virtual bool TimeInRange(DateTime time) const = 0;

  NModifierLapseMode Mode() const { return mode; }
  // Both ends count, and a range may wrap: 22 to 2 of 24.
  static bool CheckIfIsInRange(int from, int to, int total, int testedValue);

 protected:
  NModifierLapseMode mode = NModifierLapseMode::Multiple;
};

// A lapse of numbers. Authored as one number, a list, or a range such as 22-2.
class ListLapse : public NModifierLapse {
 public:
  void ReadFrom(const Json& json, Reader& reader);

  std::vector<int> lapse;

 protected:
  ListLapse(int first, int total) : first(first), total(total) {}
  bool Holds(int value) const;

 private:
  int first;
  int total;
};

struct NMonthLapse : ListLapse {
  NMonthLapse() : ListLapse(1, 12) {}
  NDateLapseFlags Type() const override { return NDateLapseFlags::Month; }
  bool TimeInRange(DateTime time) const override { return Holds(time.Month()); }
};

struct NMonthDayLapse : ListLapse {
  NMonthDayLapse() : ListLapse(1, 31) {}
  NDateLapseFlags Type() const override { return NDateLapseFlags::MonthDay; }
  bool TimeInRange(DateTime time) const override { return Holds(time.Day()); }
};

// Sunday is 0.
struct NWeekDayLapse : ListLapse {
  NWeekDayLapse() : ListLapse(0, 7) {}
  NDateLapseFlags Type() const override { return NDateLapseFlags::WeekDay; }
  bool TimeInRange(DateTime time) const override { return Holds(static_cast<int>(time.DayOfWeek())); }
};

struct NHourLapse : ListLapse {
  NHourLapse() : ListLapse(0, 24) {}
  NDateLapseFlags Type() const override { return NDateLapseFlags::Hour; }
  bool TimeInRange(DateTime time) const override { return Holds(time.Hour()); }
};

// A window of every year, authored as [2019-12-20, 2019-01-06]. It goes by the day of the year, so it comes a
// day early in a leap year.
struct NDateLapse : NModifierLapse {
  void ReadFrom(const Json& json, Reader& reader);
  NDateLapseFlags Type() const override { return NDateLapseFlags::Date; }
  bool TimeInRange(DateTime time) const override;

  std::string fromDate;
  std::string toDate;
};

// "22-2" as its two numbers.
std::optional<std::pair<int, int>> ParseSpan(const Json& json);

}  // namespace Quenlow::NarrativeEngine
