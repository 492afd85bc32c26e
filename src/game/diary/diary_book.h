#pragma once

#include <string>

#include "framework/save/persistent_variable.h"
#include "narrative/inventory/inventory_record_base.h"

// What the unlocks and the screens both need to know about diary entries.
namespace DiaryBook {

// Null when there is none.
InventoryItemBase* Find(int id);
// In the catalogue's order.
InventoryRecordBase::Items Unlocked();
// Holds the minimum date until the entry is unlocked.
PersistentVariable<DateTime> DateOf(const InventoryItemBase& entry);
std::string TextKey(int id);
// Saves how many entries are unlocked, in all and for each part of the island.
void SaveTotals();

}  // namespace DiaryBook
