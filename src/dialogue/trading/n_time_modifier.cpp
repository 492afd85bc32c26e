/*
 * Decides whether a date falls within a set of time windows. NTimeModifier takes its windows kind
 * by kind and lets each test the date; hours, weekdays and days of the year go through
 * circularRange so that they can wrap, while years are compared directly.
 */
#include "dialogue/trading/n_time_modifier.h"

#include "engine/data/describe.h"

namespace {

int DayOfLeapYear(DateTime date) {
  constexpr int kLeapYear = 2000;
  // Borrowing a leap year keeps 29 February valid and the numbering fixed; by its own year, 1
  // March 2023 would be day 60.
  return DateTime(kLeapYear, date.Month(), date.Day()).DayOfYear();
}

}  // namespace

void NewGenericTimeInfo::Describe(Type<NewGenericTimeInfo>& type) {
  type.Field("fromLapse", &NewGenericTimeInfo::fromLapse).Field("toLapse", &NewGenericTimeInfo::toLapse);
  type.Field("lapseType", &NewGenericTimeInfo::lapseType);
}

bool NewGenericTimeInfo::Evaluate(DateTime date) const {
  switch (lapseType) {
    case Modifier::hour:
      return circularRange(fromLapse, toLapse, 24, date.Hour());
    case Modifier::day:
      return circularRange(fromLapse, toLapse, 7, static_cast<int>(date.DayOfWeek()));
    case Modifier::date:
      return circularRange(fromLapse, toLapse, 366, DayOfLeapYear(date));
    case Modifier::year:
      return fromLapse <= date.Year() && date.Year() <= toLapse;
  }
  return false;
}

// Unrolls the circle from `first`. For hours 22 to 4, an hour of 2 becomes 26 and the end becomes
// 28, so it is inside; 12 becomes 36 and is outside.
bool NewGenericTimeInfo::circularRange(int first, int last, int elements, int numToTest) {
  if (numToTest < first) numToTest += elements;
  if (last < first) last += elements;
  return first <= numToTest && numToTest <= last;
}

void NTimeModifier::Describe(Type<NTimeModifier>& type) {
  type.Field("lapses", &NTimeModifier::lapses).Shorthand("lapses");
}

bool NTimeModifier::Evaluate(DateTime date) const {
  for (const Modifier kind : {Modifier::hour, Modifier::day, Modifier::date, Modifier::year}) {
    const auto isOfKind = [&](const NewGenericTimeInfo& lapse) { return lapse.lapseType == kind; };
    const auto holds = [&](const NewGenericTimeInfo& lapse) {
      return isOfKind(lapse) && lapse.Evaluate(date);
    };
    // A kind without windows sets no condition, so an empty list always holds. With hours 8-10 and
    // 20-22 and day 6, Saturday at 21 passes and Sunday at 21 does not.
    if (std::ranges::any_of(lapses, isOfKind) && std::ranges::none_of(lapses, holds)) return false;
  }
  return true;
}

void NTimeModifier::RemoveLapse(int index) {
  // Later windows move down one place, so indexes held for them must be adjusted.
  if (index >= 0 && index < std::ssize(lapses)) lapses.erase(lapses.begin() + index);
}

bool NTimeModifier::ChangeLapse(int index, NewGenericTimeInfo lapse) {
  if (index < 0 || index >= std::ssize(lapses)) return false;
  lapses[index] = lapse;
  return true;
}
