/*
 * Converts between tick counts and calendar parts, leaving leap years and month lengths to
 * std::chrono. Lengths given as a double pass through Scaled, which bounds them, and date
 * arithmetic ends in FromTicks, which holds the result between Min and Max. Calendar parts are
 * worked out from the ticks at each call, so nothing but the tick count is stored.
 */
#include "platform/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;

TimeSpan Scaled(double count, int64_t unit) {
  // NaN would pass through the clamp, and converting it to an integer is undefined.
  if (std::isnan(count)) return {};
  // The division rounds down, so one more unit makes the limit reach past Max(): for days,
  // 3,652,058 + 1.
  const int64_t mostUnits = DateTime::Max().Ticks() / unit + 1;
  const auto limit = static_cast<double>(mostUnits);
  // The whole part is multiplied as an integer, since a double cannot hold long spans to the tick.
  double whole = 0;
  // Both parts keep the sign of the count. 1.5 days is 1 whole day and 0.5 of 864,000,000,000
  // ticks, together 1,296,000,000,000.
  double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  return TimeSpan::FromTicks(static_cast<int64_t>(whole) * unit + std::llround(fraction * unit));
}

chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return Scaled(milliseconds, kTicksPerMillisecond);
}
TimeSpan TimeSpan::FromSeconds(double seconds) { return Scaled(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Scaled(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return Scaled(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return Scaled(days, kTicksPerDay); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  std::optional<DateTime> date = FromParts(year, month, day, hour, minute, second, millisecond);
  if (!date) throw std::out_of_range("No such date or time of day");
  *this = *date;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  // The order matters: DaysInMonth is asked only once the year and month are known to be valid.
  bool dateExists =
      Within(year, 1, kLastYear) && Within(month, 1, 12) && Within(day, 1, DaysInMonth(year, month));
  bool timeExists =
      Within(hour, 0, 23) && Within(minute, 0, 59) && Within(second, 0, 59) && Within(millisecond, 0, 999);
  if (!dateExists || !timeExists) return std::nullopt;
  int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count();
  return FromTicks(days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks() +
                   millisecond * TimeSpan::kTicksPerMillisecond);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return int(chrono::year_month_day(DayOf(ticks)).year()); }
int DateTime::Month() const {
  return static_cast<int>(unsigned(chrono::year_month_day(DayOf(ticks)).month()));
}
int DateTime::Day() const { return static_cast<int>(unsigned(chrono::year_month_day(DayOf(ticks)).day())); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }
Weekday DateTime::DayOfWeek() const {
  // Both encodings count from Sunday as 0, so the order of Weekday must stay as it is.
  return static_cast<Weekday>(chrono::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::AddTicks(int64_t count) const {
  // Bounding the count first keeps the sum within 64 bits; FromTicks then bounds the date.
  return FromTicks(ticks + std::clamp(count, -kMaxTicks, kMaxTicks));
}
DateTime DateTime::AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
DateTime DateTime::AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
DateTime DateTime::AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
DateTime DateTime::AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
DateTime DateTime::AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

DateTime DateTime::AddMonths(int count) const {
  // Months are counted from year 0, so January of year 1 is 12. 2030-01-31 plus one month gives
  // 24,361: year 2030, remainder 1, hence February, and day 31 becomes 28.
  int64_t months = int64_t{Year()} * 12 + Month() - 1 + count;
  if (months < 12) return Min();
  if (months / 12 > kLastYear) return Max();
  int year = static_cast<int>(months / 12);
  int month = static_cast<int>(months % 12) + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

DateTime DateTime::AddYears(int count) const {
  // 9999 years lead past either end from any date, and the clamp keeps the product within an int.
  return AddMonths(std::clamp(count, -kLastYear, kLastYear) * 12);
}
