#pragma once

#include <string>

class TextView;

namespace Quenlow::Inventory {
class InventoryItemBase;
}

// An item's words, in the player's language.
namespace ItemTexts {

// The row of its description; its name's row adds "_Name". Rows count from 1, so item 136's is Item_0137.
std::string Key(const Quenlow::Inventory::InventoryItemBase& item);
// Empty for an item without one.
std::string Name(const Quenlow::Inventory::InventoryItemBase& item);
// For an item without one, warns and leaves the view as it is.
void ShowDescription(const Quenlow::Inventory::InventoryItemBase& item, TextView& view);

}  // namespace ItemTexts
