/*
 * Converts plain values to text, from text and between types. Convert relies on the other two: a
 * text target goes through Write, a text source through Read, and one number type reaches another
 * by way of double. Failure is an empty optional, never an exception, so callers choose between
 * Zero and refusing.
 */
#include "framework/save/value_text.h"

#include <climits>
#include <cmath>

#include "platform/number_text.h"

namespace Quenlow::ReroRarededed {

namespace {

std::string TextOf(const std::string& text) { return text; }
std::string TextOf(DateTime date) { return date.ToString(); }
// Takes what the two overloads above do not: int, float, bool and double.
std::string TextOf(auto number) { return NumberText::Format(number); }

std::optional<double> NumberOf(const PlainValue& value) {
  const auto number = []<class T>(const T& held) -> std::optional<double> {
    // A bool counts as a number here, 1 or 0. A date does not, which is what makes Convert refuse
    // it.
    if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(held);
    return std::nullopt;
  };
  return std::visit(number, value);
}

}  // namespace

std::string ValueText::Write(const PlainValue& value) {
  return std::visit([](const auto& held) { return TextOf(held); }, value);
}

std::optional<PlainValue> ValueText::Read(std::string_view text, TypeData tag) {
  switch (tag) {
    case TypeData::Int:
      return NumberText::ParseInt(text);
    case TypeData::Float:
      return NumberText::ParseFloat(text);
    case TypeData::String:
    case TypeData::Null:
      return std::string(text);
    case TypeData::Bool:
      return NumberText::ParseBool(text);
    case TypeData::DateTime:
      return DateTime::Parse(text);
    case TypeData::Double:
      return NumberText::ParseDouble(text);
  }
  // Reached only by a tag outside the enum's listed values.
  return std::nullopt;
}

std::optional<PlainValue> ValueText::Convert(const PlainValue& value, TypeData tag) {
  if (tag == TagOf(value)) return value;
  if (tag == TypeData::String || tag == TypeData::Null) return Write(value);
  if (const auto* text = std::get_if<std::string>(&value)) return Read(*text, tag);

  const std::optional<double> number = NumberOf(value);
  if (!number) return std::nullopt;
  switch (tag) {
    case TypeData::Int:
      // Rounding has to come first, because NarrowToInt cuts fractions off: 2.7 gives 3, 2.5 gives
      // 2, 3.5 gives 4, and 3000000000 gives none.
      return NarrowToInt(RoundHalfToEven(*number));
    case TypeData::Float:
      return static_cast<float>(*number);
    case TypeData::Bool:
      return *number != 0;
    case TypeData::Double:
      return *number;
    default:
      return std::nullopt;
  }
}

// The type of each literal picks the variant's member. Writing 0 for 0.f would yield an int, and a
// std::get<float> on the result would throw.
PlainValue ValueText::Zero(TypeData tag) {
  switch (tag) {
    case TypeData::Int:
      return 0;
    case TypeData::Float:
      return 0.f;
    case TypeData::Bool:
      return false;
    case TypeData::DateTime:
      return DateTime::Min();
    case TypeData::Double:
      return 0.0;
    default:
      return std::string();
  }
}

std::optional<int> NarrowToInt(double number) {
  const double whole = std::trunc(number);
  // The limits are tested after the cut, so 2147483647.9 still fits. NaN fails both comparisons
  // and gives none, which keeps the cast within its defined range.
  if (whole >= INT_MIN && whole <= INT_MAX) return static_cast<int>(whole);
  return std::nullopt;
}

}  // namespace Quenlow::ReroRarededed
