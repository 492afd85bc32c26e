#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/date_time.h"

namespace ReroRarededed::Cheats {

// An argument of a cheat. The first alternative is "no value", which no cheat takes.
using CheatValue = std::variant<std::monostate, std::string, bool, float, int, double, DateTime>;

// "System.Int32"
std::string FullTypeToken(const CheatValue& value);
// "Int32"
std::string ShortTypeName(const CheatValue& value);
std::string CheatValueText(const CheatValue& value);
// An unknown token gives no value. Throws std::invalid_argument for a text that is not of that type.
CheatValue ParseCheatValue(std::string_view fullTypeToken, const std::string& text);

}  // namespace ReroRarededed::Cheats
