/*
 * Gives a new asset a name that stands apart from the existing ones by adding a number in
 * brackets. ValidateName asks SuffixInUse for the number each existing name takes up, and goes one
 * past the highest.
 */
#include "utility/debug/asset_creation.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/data/describe.h"
#include "platform/text_tools.h"

namespace Vadu_Framework {
namespace {

// The 3 of a text that starts with " (3)". A number too large for an int is no suffix.
std::optional<int> LeadingSuffix(std::string_view text, SuffixGap gap) {
  // The shortest suffix has four characters, as in " (3)". The minus is refused here because
  // from_chars would accept it.
  if (text.size() < 4 || text[1] != '(' || text[2] == '-') return std::nullopt;
  const bool spaced =
      gap == SuffixGap::Blank ? text[0] == ' ' : std::isspace(static_cast<unsigned char>(text[0])) != 0;
  if (!spaced) return std::nullopt;
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data() + 2, end, number);
  // The end is checked before `next` is read, as the text may stop right after the digits.
  if (error != std::errc() || next == end || *next != ')') return std::nullopt;
  return number;
}

std::optional<int> SuffixInUse(std::string_view existing, std::string_view name) {
  if (const auto suffix = NumberedSuffix(existing, name, SuffixGap::AnySpace)) return suffix;
  // The bare name counts as number 0, so "Box" among only "Box" becomes "Box (1)".
  return existing == name ? std::optional(0) : std::nullopt;
}

}  // namespace

std::optional<int> NumberedSuffix(std::string_view text, std::string_view name, SuffixGap gap) {
  // The search moves on by one character, so overlapping occurrences are tried too.
  for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1))
    if (const auto suffix = LeadingSuffix(text.substr(at + name.size()), gap)) return suffix;
  return std::nullopt;
}

void AssetCreationArgs::Describe(Type<AssetCreationArgs>& type) {
  type.Field("name", &AssetCreationArgs::name).Field("id", &AssetCreationArgs::id);
}

void AssetCreationArgs::ValidateName(const std::vector<std::string>& names) {
  if (TextTools::IsBlank(name)) {
    name = "Unnamed";
    return;
  }
  std::optional<int> highest;
  // An empty optional compares less than any number, so names that don't match leave the highest
  // as it is.
  for (const std::string& existing : names) highest = std::max(highest, SuffixInUse(existing, name));
  // The sum is made in 64 bits, as the highest suffix may be the largest int.
  if (highest) name = fmt::format("{} ({})", name, int64_t{*highest} + 1);
}

}  // namespace Vadu_Framework
