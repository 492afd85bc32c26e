/*
 * Writes dates and spans as text and reads them back. TakeToken cuts a pattern into pieces for
 * both directions, so WriteToken and ReadToken must agree on the field letters. Reading moves a
 * Reader along the text and gathers numbers in Fields; only ToDate, at the end, checks that they
 * form a real moment. DateTime::Parse tries a list of patterns in turn, each on its own copy of
 * the reader.
 */
#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <span>

#include "platform/date_time.h"

namespace {

constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::string_view kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kHalvesOfDay[] = {"AM", "PM"};
constexpr int kFractionDigits = 7;

// Reads a text from the left. A read that fails takes nothing.
struct Reader {
  // Letter case is ignored, for names as well as for marks such as T and Z.
  bool Take(std::string_view expected) {
    if (rest.size() < expected.size() || strncasecmp(rest.data(), expected.data(), expected.size()) != 0)
      return false;
    rest.remove_prefix(expected.size());
    return true;
  }

  void Skip(std::string_view characters) {
    // If nothing else is left, the search gives npos, which the minimum turns into the whole
    // length.
    rest.remove_prefix(std::min(rest.find_first_not_of(characters), rest.size()));
  }

  int DigitsAhead() const {
    return static_cast<int>(std::min(rest.find_first_not_of("0123456789"), rest.size()));
  }

  // Digits beyond the most allowed stay for the next read, which is how "20300310" splits under
  // yyyyMMdd. Callers ask for at most seven digits, so the value fits an int.
  bool Number(int& value, int fewestDigits, int mostDigits) {
    int digits = std::min(DigitsAhead(), mostDigits);
    if (digits < fewestDigits) return false;
    value = 0;
    for (char digit : rest.substr(0, digits)) value = value * 10 + (digit - '0');
    rest.remove_prefix(digits);
    return true;
  }

  bool Fraction(int& ticks, int fewestDigits, int mostDigits) {
    int digits = std::min({DigitsAhead(), mostDigits, kFractionDigits});
    if (!Number(ticks, fewestDigits, digits)) return false;
    // Scales the digits up to ticks: "25" is read as 25 and becomes 2,500,000, a quarter of a
    // second.
    for (; digits < kFractionDigits; ++digits) ticks *= 10;
    return true;
  }

  // A name or its first three letters, as its place in the list, from 1.
  bool Name(int& place, std::span<const std::string_view> names) {
    for (size_t index = 0; index < names.size(); ++index) {
      // The full name is tried first, since the short form would match "March" too and leave "ch"
      // unread.
      if (!Take(names[index]) && !Take(names[index].substr(0, 3))) continue;
      place = static_cast<int>(index) + 1;
      return true;
    }
    return false;
  }

  std::string_view rest;
};

// What has been read so far. Fields that the text lacks keep their defaults, so a time alone falls
// on the first day of year 1. halfOfDay is 0 for a 24-hour time, 1 for AM and 2 for PM. The
// weekday takes no part in the date.
struct Fields {
  std::optional<DateTime> ToDate() const {
    if (halfOfDay != 0 && hour > 12) return std::nullopt;
    // 12 AM becomes 0, 12 PM becomes 12 and 3 PM becomes 15.
    int fullHour = halfOfDay == 0 ? hour : hour % 12 + (halfOfDay - 1) * 12;
    std::optional<DateTime> date = DateTime::FromParts(year, month, day, fullHour, minute, second);
    if (!date) return std::nullopt;
    return date->AddTicks(fraction);
  }

  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, fraction = 0;
  int weekday = 0, halfOfDay = 0;
};

// One piece of a pattern: a run of one field letter, or literal text.
struct Token {
  char letter = 0;
  std::string_view text;
};

// Removes the first piece from the pattern and returns it. The pattern must not be empty.
Token TakeToken(std::string_view& pattern) {
  char first = pattern.front();
  Token token{0, pattern.substr(0, 1)};
  size_t length = 1;
  if (first == '\\') {
    token.text = pattern.substr(1, 1);
    length = 2;
  } else if (first == '\'') {
    // Without a closing quote, the text runs to the end of the pattern.
    token.text = pattern.substr(1, pattern.find('\'', 1) - 1);
    length = token.text.size() + 2;
  } else if (std::string_view("yMdHhmsft").find(first) != std::string_view::npos) {
    token = {first, pattern.substr(0, pattern.find_first_not_of(first))};
    length = token.text.size();
  }
  // The length can exceed what is left, after a final backslash or an unclosed quote.
  pattern.remove_prefix(std::min(length, pattern.size()));
  return token;
}

std::string WriteToken(DateTime date, Token token) {
  size_t width = token.text.size();
  // The number of letters is the least width, filled with zeros: March is "3" for M and "03" for
  // MM.
  auto number = [width](int value) { return fmt::format("{:0{}}", value, width); };
  auto name = [width](std::string_view full) { return std::string(width == 3 ? full.substr(0, 3) : full); };
  switch (token.letter) {
    case 'y':
      return number(width == 2 ? date.Year() % 100 : date.Year());
    case 'M':
      return width <= 2 ? number(date.Month()) : name(kMonths[date.Month() - 1]);
    case 'd':
      return width <= 2 ? number(date.Day()) : name(kWeekdays[static_cast<int>(date.DayOfWeek())]);
    case 'H':
      return number(date.Hour());
    case 'h':
      // Midnight and noon both show as 12, and 13 as 1.
      return number((date.Hour() + 11) % 12 + 1);
    case 'm':
      return number(date.Minute());
    case 's':
      return number(date.Second());
    case 'f':
      // All seven digits are written and then cut, so a fraction is never rounded up into the next
      // second.
      return fmt::format("{:07}", date.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
    case 't':
      return std::string(kHalvesOfDay[date.Hour() / 12]);
    default:
      return std::string(token.text);
  }
}

bool ReadToken(Reader& reader, Token token, Fields& fields) {
  int width = static_cast<int>(token.text.size());
  switch (token.letter) {
    case 'y':
      // A single y takes one to four digits as they stand; yy takes two and places them in 2000 to
      // 2099.
      if (!reader.Number(fields.year, width, width == 2 ? 2 : 4)) return false;
      if (width == 2) fields.year += 2000;
      return true;
    case 'M':
      return width <= 2 ? reader.Number(fields.month, width, 2) : reader.Name(fields.month, kMonths);
    case 'd':
      return width <= 2 ? reader.Number(fields.day, width, 2) : reader.Name(fields.weekday, kWeekdays);
    // Taking the larger value keeps a PM that stood before the hour; one that follows overwrites
    // it.
    case 'h':
      // With no AM or PM, it is morning.
      fields.halfOfDay = std::max(fields.halfOfDay, 1);
      [[fallthrough]];
    case 'H':
      return reader.Number(fields.hour, width, 2);
    case 'm':
      return reader.Number(fields.minute, width, 2);
    case 's':
      return reader.Number(fields.second, width, 2);
    case 'f':
      return reader.Fraction(fields.fraction, width, width);
    case 't':
      return reader.Name(fields.halfOfDay, kHalvesOfDay);
    default:
      return reader.Take(token.text);
  }
}

// Hours and minutes are required, seconds and a fraction optional. A failure can leave the reader
// and fields partly advanced, so callers must then give up on both.
bool ReadTime(Reader& reader, Fields& fields) {
  if (!reader.Number(fields.hour, 1, 2) || !reader.Take(":") || !reader.Number(fields.minute, 1, 2))
    return false;
  if (!reader.Take(":")) return true;
  if (!reader.Number(fields.second, 1, 2)) return false;
  if (!reader.Take(".")) return true;
  if (!reader.Fraction(fields.fraction, 1, kFractionDigits)) return false;
  // Digits finer than a tick are dropped.
  reader.Skip("0123456789");
  return true;
}

bool ReadPattern(Reader& reader, std::string_view pattern, Fields& fields) {
  while (!pattern.empty()) {
    if (!ReadToken(reader, TakeToken(pattern), fields)) return false;
  }
  return true;
}

std::optional<DateTime> ParseWithAnyTime(Reader reader, std::string_view datePattern) {
  Fields fields;
  // A digit right after the date means that the pattern ended inside a number. "3-10-2030" under
  // y-M-d would otherwise give day 20 and leave "30" to be read as an hour.
  if (!ReadPattern(reader, datePattern, fields) || reader.DigitsAhead() > 0) return std::nullopt;
  reader.Skip(" \t\r\n");
  if (reader.rest.empty()) return fields.ToDate();
  reader.Take("T");
  if (!ReadTime(reader, fields)) return std::nullopt;
  reader.Skip(" ");
  // The Z is passed over and shifts nothing, since a DateTime has no zone.
  if (!reader.Name(fields.halfOfDay, kHalvesOfDay)) reader.Take("Z");
  reader.Skip(" \t\r\n");
  return reader.rest.empty() ? fields.ToDate() : std::nullopt;
}

}  // namespace

std::string TimeSpan::ToString() const {
  // The parts carry the span's sign, so they are taken from the absolute length and the sign is
  // written once, as in "-01:30:00".
  TimeSpan length = Abs();
  std::string text = ticks < 0 ? "-" : "";
  if (length.Days() != 0) text += fmt::format("{}.", length.Days());
  text += fmt::format("{:02}:{:02}:{:02}", length.Hours(), length.Minutes(), length.Seconds());
  if (int64_t fraction = length.ticks % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
  return text;
}

std::string TimeSpan::CountdownText(char separator) const {
  // Only the seconds are padded: five seconds show as 0:05.
  return fmt::format("{}{}{:02}", Hours() * 60 + Minutes(), separator, Seconds());
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  Reader reader{text};
  bool negative = reader.Take("-");
  int days = 0;
  // A dot before the first colon ends the days, as in "1.02:03:04"; in "02:03:04.5" it begins the
  // fraction.
  if (text.find('.') < text.find(':') && !(reader.Number(days, 1, 7) && reader.Take(".")))
    return std::nullopt;
  Fields fields;
  if (!ReadTime(reader, fields) || !reader.rest.empty()) return std::nullopt;
  // Going through a date checks the ranges, so an hour of 24 is refused. Only its time of day is
  // used.
  std::optional<DateTime> time = fields.ToDate();
  if (!time) return std::nullopt;
  TimeSpan span = FromDays(days) + time->TimeOfDay();
  return negative ? -span : span;
}

std::string DateTime::ToString() const {
  return ToString(kShortDatePattern) + ' ' + ToString(kLongTimePattern);
}

std::string DateTime::ToString(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) text += WriteToken(*this, TakeToken(pattern));
  return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Reader reader{text};
  reader.Skip(" \t\r\n");
  if (int weekday = 0; reader.Name(weekday, kWeekdays)) reader.Skip(", ");
  // The first pattern that fits wins. "3/10/2030" fails the first two, for want of a dash and of a
  // four-digit year, and is read as 10 March.
  for (std::string_view pattern :
       {"y-M-d", "yyyy/M/d", "M/d/yyyy", "d MMMM yyyy", "MMMM d, yyyy", "MMMM d yyyy"}) {
    if (std::optional<DateTime> date = ParseWithAnyTime(reader, pattern)) return date;
  }
  return std::nullopt;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  Reader reader{text};
  Fields fields;
  // Text left over is a failure, even if it is only a space.
  if (!ReadPattern(reader, pattern, fields) || !reader.rest.empty()) return std::nullopt;
  return fields.ToDate();
}
