/*
 * Writes numbers as text and reads them back. Without a pattern, a value goes through General.
 * With one, it becomes a string of decimal digits and the place of its point, and LayOut rounds
 * and arranges those digits as ReadLayout understood the pattern. Parsing shares one template,
 * which ReadLayout also uses, through ParseInt, for the count after its letter.
 */
#include "platform/number_text.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string General(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero equals zero too, so it loses its sign here.
  if (value == 0) return "0";
  return fmt::format("{:.{}G}", value, digits);
}

struct Layout {
  size_t wholeDigits = 1;
  size_t fewestDecimals = 0;
  size_t mostDecimals = 0;
  bool grouped = false;
};

Layout ReadLayout(std::string_view pattern) {
  // A missing or unreadable count means 1 for D and 2 for F and N. "N0" gives one whole digit at
  // least, no decimals, and grouping.
  if (pattern.find_first_of("DFN") == 0) {
    size_t count =
        std::clamp(NumberText::ParseInt(pattern.substr(1)).value_or(pattern[0] == 'D' ? 1 : 2), 0, 99);
    return pattern[0] == 'D' ? Layout{.wholeDigits = count} : Layout{1, count, count, pattern[0] == 'N'};
  }
  std::string_view whole = pattern.substr(0, pattern.find('.'));
  // Without a point, whole is the entire pattern, and the min keeps the start within it.
  // "#,##0.0#" gives one whole digit, one to two decimals, and grouping.
  std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  return {static_cast<size_t>(std::ranges::count(whole, '0')),
          static_cast<size_t>(std::ranges::count(decimals, '0')), decimals.size(),
          whole.find(',') != std::string_view::npos};
}

// Needs a digit other than 9, which LayOut's leading zero provides: "0999" becomes "1000".
void AddOne(std::string& digits) {
  size_t place = digits.find_last_not_of('9');
  ++digits[place];
  std::fill(digits.begin() + place + 1, digits.end(), '0');
}

// Lays out 0.<digits> x 10^point. Rounding the decimal digits makes 0.35f read "0.4" though it is a hair
// less.
std::string LayOut(bool negative, std::string digits, int point, const Layout& layout) {
  // Leading zeros give a carry somewhere to go.
  int padding = std::max(1, 1 - point);
  digits.insert(0, padding, '0');
  // At least 1, whatever the point: 0.0035 has point -2 and padding 3, so "35" becomes "00035"
  // with one whole digit.
  size_t wholeCount = point + padding;
  size_t kept = wholeCount + layout.mostDecimals;
  bool roundsUp = digits.size() > kept && digits[kept] >= '5';
  // Also adds zeros where the value has fewer digits than the layout keeps.
  digits.resize(kept, '0');
  if (roundsUp) AddOne(digits);

  std::string text = digits.substr(0, wholeCount);
  // A whole part of zeros vanishes here, and comes back only as far as the pattern's zeros ask:
  // 0.5 reads "0.5" by "0.0" but ".5" by "#.0".
  text.erase(0, text.find_first_not_of('0'));
  if (text.size() < layout.wholeDigits) text.insert(0, layout.wholeDigits - text.size(), '0');
  if (layout.grouped) {
    // From the right, so that earlier commas don't shift later places: "1234567", "1234,567",
    // "1,234,567".
    for (int place = static_cast<int>(text.size()) - 3; place > 0; place -= 3) text.insert(place, 1, ',');
  }
  std::string decimals = digits.substr(wholeCount);
  while (decimals.size() > layout.fewestDecimals && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  // Judged after rounding: -0.04 by "0.0" reads "0.0", with no sign.
  bool isZero = digits.find_first_not_of('0') == std::string::npos;
  return negative && !isZero ? "-" + text : text;
}

std::string Patterned(double value, int precision, std::string_view pattern) {
  if (!std::isfinite(value)) return General(value, precision);
  // 1234.5f gives "1.234500e+03", hence digits "1234500" and point 4, as LayOut counts from before
  // the first digit.
  std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
  size_t mark = scientific.find('e');
  int exponent = std::stoi(scientific.substr(mark + 1));
  return LayOut(value < 0, scientific.substr(0, mark).erase(1, 1), exponent + 1, ReadLayout(pattern));
}

std::string_view WithoutBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // With nothing but blanks the search gives npos; the min turns that into an empty text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = WithoutBlanks(text);
  // from_chars takes no plus sign. "+-5" keeps its plus, and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // An empty text, a number out of range and trailing characters all end here.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Only our own spellings of the numbers that are not finite.
  if (!std::isfinite(value) && text != NumberText::Format(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string NumberText::Format(float value) { return General(value, kFloatDigits); }
std::string NumberText::Format(double value) { return General(value, kDoubleDigits); }
std::string NumberText::Format(bool value) { return value ? "True" : "False"; }

std::string NumberText::Format(float value, std::string_view pattern) {
  return Patterned(value, kFloatDigits, pattern);
}
std::string NumberText::Format(double value, std::string_view pattern) {
  return Patterned(value, kDoubleDigits, pattern);
}

std::string NumberText::Format(int64_t value, std::string_view pattern) {
  // Drops the sign from the text, since negating the lowest int64_t would overflow.
  std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  return LayOut(value < 0, digits, static_cast<int>(digits.size()), ReadLayout(pattern));
}

std::optional<int> NumberText::ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> NumberText::ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> NumberText::ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> NumberText::ParseBool(std::string_view text) {
  text = WithoutBlanks(text);
  if (text.size() == 4 && strncasecmp(text.data(), "true", 4) == 0) return true;
  if (text.size() == 5 && strncasecmp(text.data(), "false", 5) == 0) return false;
  return std::nullopt;
}

// nearbyint follows the current rounding mode, which is half to even by default.
double RoundHalfToEven(double value) { return std::nearbyint(value); }

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  // Clamped while still a double: casting one outside int's range is undefined.
  return static_cast<int>(std::clamp<double>(RoundHalfToEven(value), INT_MIN, INT_MAX));
}

int ClampedSum(int a, int b) {
  // Widened first, so the sum itself cannot overflow.
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}
