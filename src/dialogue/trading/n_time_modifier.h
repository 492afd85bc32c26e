#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/data/enum_info.h"
#include "platform/date_time.h"

// What a time window counts: the hour, the day of the week from Sunday's 0, the day of the year, or the year.
// Days of the year are numbered as in a leap year, so 1 March is always 61.
enum class Modifier { hour, day, date, year };
DESCRIBE_ENUM(Modifier, hour, day, date, year);

// A time window, both ends included. One that ends before it starts wraps around, unless it counts years.
struct NewGenericTimeInfo {
  static void Describe(Type<NewGenericTimeInfo>& type);

  NewGenericTimeInfo() = default;
  NewGenericTimeInfo(Modifier type, int from, int to) : fromLapse(from), toLapse(to), lapseType(type) {}

  bool Evaluate(DateTime date) const;
  static bool circularRange(int first, int last, int elements, int numToTest);

  int fromLapse = 0;
  int toLapse = 0;
  Modifier lapseType = Modifier::hour;
};

// When a modifier applies. Windows of one kind are alternatives, and every kind that has any must be met.
struct NTimeModifier {
  static void Describe(Type<NTimeModifier>& type);

  bool Evaluate(DateTime date) const;

  void AddHours(int fromHour, int toHour) { AddLapse({Modifier::hour, fromHour, toHour}); }
  void AddDays(int fromDay, int toDay) { AddLapse({Modifier::day, fromDay, toDay}); }
  void AddDates(int fromDate, int toDate) { AddLapse({Modifier::date, fromDate, toDate}); }
  void AddYears(int fromYear, int toYear) { AddLapse({Modifier::year, fromYear, toYear}); }
  void AddLapse(NewGenericTimeInfo lapse) { lapses.push_back(lapse); }
  void RemoveLapse(int index);
  // These are false, and change nothing, when there is no such window.
  bool ChangeLapse(int index, NewGenericTimeInfo lapse);
  bool ChangeHours(int index, int from, int to) { return ChangeLapse(index, {Modifier::hour, from, to}); }
  bool ChangeDays(int index, int from, int to) { return ChangeLapse(index, {Modifier::day, from, to}); }
  bool ChangeDates(int index, int from, int to) { return ChangeLapse(index, {Modifier::date, from, to}); }
  bool ChangeYear(int index, int from, int to) { return ChangeLapse(index, {Modifier::year, from, to}); }

  std::vector<NewGenericTimeInfo> lapses;
};
