#pragma once

#include <string_view>

// What several of the island's stories ask of the save and the clock.
namespace StoryState {

// By the name of the item's variable, such as "Items_83_Boots".
int ItemCount(std::string_view name);
// Whether it is the Sunrise or the Night period, when nobody works or explores.
bool IsDark();

}  // namespace StoryState
