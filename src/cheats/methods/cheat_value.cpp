/*
 * Turns cheat arguments into a type token and a text, and back. The token alone decides which
 * alternative ParseCheatValue builds, so "7" becomes an int under "System.Int32" and a float under
 * "System.Single".
 */
#include "cheats/methods/cheat_value.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "platform/number_text.h"

namespace ReroRarededed::Cheats {

namespace {

// In the order of CheatValue's alternatives.
constexpr std::array kTypeNames{"Void", "String", "Boolean", "Single", "Int32", "Double", "DateTime"};

// The plain overloads win over the auto one for their exact types, which leaves it bool, float,
// int and double.
struct ValueWriter {
  std::string operator()(std::monostate) const { return ""; }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(DateTime date) const { return date.ToString(); }
  std::string operator()(auto number) const { return NumberText::Format(number); }
};

}  // namespace

std::string FullTypeToken(const CheatValue& value) { return "System." + ShortTypeName(value); }
// An int is alternative 4 and so gives "Int32"; a new alternative needs its name at the same place
// in the table.
std::string ShortTypeName(const CheatValue& value) { return kTypeNames[value.index()]; }
std::string CheatValueText(const CheatValue& value) { return std::visit(ValueWriter(), value); }

CheatValue ParseCheatValue(std::string_view fullTypeToken, const std::string& text) {
  // Unwraps what a parser returns, and turns an empty optional into the exception.
  const auto required = [&](const auto& parsed) -> CheatValue {
    if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is not a {}", text, fullTypeToken));
    return *parsed;
  };
  if (fullTypeToken == "System.String") return text;
  if (fullTypeToken == "System.Boolean") return required(NumberText::ParseBool(text));
  if (fullTypeToken == "System.Single") return required(NumberText::ParseFloat(text));
  if (fullTypeToken == "System.Int32") return required(NumberText::ParseInt(text));
  if (fullTypeToken == "System.Double") return required(NumberText::ParseDouble(text));
  if (fullTypeToken == "System.DateTime") return required(DateTime::Parse(text));
  // "System.Void" ends here too, whatever the text.
  return {};
}

}  // namespace ReroRarededed::Cheats
