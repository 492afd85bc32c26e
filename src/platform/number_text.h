#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, the same in every locale.
namespace NumberText {

// At most 7 significant digits for a float and 15 for a double: "0.1", "1E-06", "1.234568E+07", "NaN".
std::string Format(float value);
std::string Format(double value);
// "True" or "False".
std::string Format(bool value);
template <std::integral Integer>
std::string Format(Integer value) {
  return std::to_string(value);
}

// In a pattern, 0 is a digit always shown, # a digit shown when it matters, and a comma groups thousands:
// "00", "0.0", "0.#", "###,##0". Also "D3" (digits), "F2" (decimals) and "N0" (decimals, grouped).
// A value shown this way rounds its halves away from zero, as a reader expects.
std::string Format(float value, std::string_view pattern);
std::string Format(double value, std::string_view pattern);
std::string Format(int64_t value, std::string_view pattern);
template <std::integral Integer>
std::string Format(Integer value, std::string_view pattern) {
  return Format(static_cast<int64_t>(value), pattern);
}

// The whole text must be the number, and fit; only blanks around it and a plus sign are let through.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace NumberText

// Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2.
double RoundHalfToEven(double value);
// The same as an int. It stops at the ends of the range, and NaN gives 0.
int RoundToInt(double value);
// It stops at the ends of the range too.
int ClampedSum(int a, int b);
