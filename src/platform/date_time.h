#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A signed length of time, counted in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : ticks(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  static constexpr TimeSpan FromTicks(int64_t ticks) {
    TimeSpan span;
    span.ticks = ticks;
    return span;
  }
  // These round to the nearest tick, and stop at a length that no two dates are apart.
  static TimeSpan FromMilliseconds(double milliseconds);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromDays(double days);

  constexpr int64_t Ticks() const { return ticks; }

  // The parts as a clock shows them. Each is cut toward zero and has the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr TimeSpan Abs() const { return FromTicks(ticks < 0 ? -ticks : ticks); }

  // [-][d.]hh:mm:ss[.fffffff]
  std::string ToString() const;
  static std::optional<TimeSpan> Parse(std::string_view text);
  // What a countdown shows: minutes and seconds, as 75:09 for an hour and a quarter; whole days are left out.
  // A blinking separator ticks between ':' and ' '.
  std::string CountdownText(char separator = ':') const;

  constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the compiler's, in the comparison it writes.
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day with no zone, in the years 1 to 9999. The default is Min(). Arithmetic
// stops at Min() and Max(), since both are stored as markers ("not set", "never again") and get added to.
class DateTime {
 public:
  constexpr DateTime() = default;
  // Throws std::out_of_range for a moment that does not exist; FromParts gives none instead.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
  static constexpr DateTime FromTicks(int64_t ticks) {
    DateTime date;
    date.ticks = ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks);
    return date;
  }
  static constexpr DateTime Min() { return {}; }
  static constexpr DateTime Max() { return FromTicks(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return FromTicks(719'162 * TimeSpan::kTicksPerDay); }
  static int DaysInMonth(int year, int month);

  // Ticks of 100 ns since the start of year 1.
  constexpr int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }
  // The midnight that began this day.
  constexpr DateTime Date() const { return FromTicks(ticks - TimeOfDay().Ticks()); }

  [[nodiscard]] DateTime AddTicks(int64_t count) const;
  [[nodiscard]] DateTime AddMilliseconds(double count) const;
  [[nodiscard]] DateTime AddSeconds(double count) const;
  [[nodiscard]] DateTime AddMinutes(double count) const;
  [[nodiscard]] DateTime AddHours(double count) const;
  [[nodiscard]] DateTime AddDays(double count) const;
  // A day that the new month lacks becomes its last.
  [[nodiscard]] DateTime AddMonths(int count) const;
  [[nodiscard]] DateTime AddYears(int count) const;

  // The game's text culture: the invariant one, with year-first short dates and seven digits of fraction.
  static constexpr std::string_view kShortDatePattern = "yyyy-MM-dd";
  static constexpr std::string_view kLongDatePattern = "dddd, dd MMMM yyyy";
  static constexpr std::string_view kShortTimePattern = "HH:mm";
  static constexpr std::string_view kLongTimePattern = "HH:mm:ss.fffffff";

  // The stored form, the short date and the long time: "yyyy-MM-dd HH:mm:ss.fffffff".
  std::string ToString() const;
  // Fields: yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H, hh h, mm m, ss s, f to fffffff, tt. Text in single
  // quotes or after a backslash, and any other character, stands for itself. Names are English.
  std::string ToString(std::string_view pattern) const;
  // Takes year-first dates (- or /), month/day/year and long dates ("Sunday, 10 March 2030"), padded or not,
  // with an optional time, fraction, AM/PM and closing Z.
  static std::optional<DateTime> Parse(std::string_view text);
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the compiler's, in the comparison it writes.
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  int64_t ticks = 0;
};
