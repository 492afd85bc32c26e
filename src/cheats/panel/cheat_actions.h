#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the sectioned panel and the flat one both do. They write the save directly, so nothing is revealed or
// reported. Each gives the line to show.
namespace CheatActions {

// None when the id is no whole number; nothing has changed then.
using Result = std::optional<std::string>;

// Logs a text that is not a whole number.
std::optional<int> ReadNumber(std::string_view text);

Result LoadActivityInPlace(std::string_view idText);
Result LoadActivityWithReload(std::string_view idText);
Result ResetAppearDate(std::string_view idText);
void RegenerateSeed();
std::string ReloadScene();

// `unknown` is the answer to an id that nothing has.
Result UnlockItem(std::string_view idText, std::string_view unknown);
std::string DeleteAllItems();
std::string UnlockAllItems();

Result UnlockDiaryEntry(std::string_view idText, std::string_view unknown);
std::string DeleteAllDiaryEntries();
std::string UnlockAllDiaryEntries();

void SetSellCooldown(bool on);

}  // namespace CheatActions
