#pragma once

#include <optional>
#include <string_view>

#include "platform/date_time.h"

// The saved dates that the map and the pins wait for, by their names in the collection "Dates".
namespace MapDates {

inline constexpr std::string_view kCollection = "Dates";

// None for a name that the save does not define.
std::optional<DateTime> Find(std::string_view name);
// On the game clock, cut toward zero.
int64_t WholeSecondsUntil(DateTime date);
// Less than a whole second away. An unknown name is never due.
bool IsDue(std::string_view name);

}  // namespace MapDates
