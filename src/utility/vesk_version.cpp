/*
 * Reads a version out of loose text into four numbers, writes it back with dots, and hashes that
 * text, so equal versions have equal hashes.
 */
#include "utility/vesk_version.h"

#include <fmt/format.h>

#include <limits>

#include "platform/number_text.h"

void VeskVersion::SetVersion(std::string_view value) {
  constexpr std::string_view kDigits = "0123456789";
  codeVersion = {};
  for (int& number : codeVersion) {
    const size_t first = value.find_first_of(kDigits);
    if (first == std::string_view::npos) return;
    value.remove_prefix(first);
    const std::string_view digits = value.substr(0, value.find_first_not_of(kDigits));
    // A run of digits too long for an int becomes the largest int instead of failing:
    // "2.99999999999" is read as 2.2147483647.0.0.
    number = NumberText::ParseInt(digits).value_or(std::numeric_limits<int>::max());
    value.remove_prefix(digits.size());
  }
}

std::string VeskVersion::ToString() const {
  return fmt::format("{}.{}.{}.{}", Major(), Minor(), Build(), Revision());
}

int VeskVersion::GetHashCode() const { return static_cast<int>(std::hash<std::string>()(ToString())); }

VeskVersion& VeskVersion::operator++() {
  ++codeVersion.back();
  return *this;
}
