#pragma once

#include <string>
#include <vector>

#include "framework/save/persistent_variable.h"
#include "narrative/inventory/inventory_record_base.h"

class Flowchart;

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
// The entries that a script can reveal, on any of its paths.
std::vector<int> EntriesIn(const Flowchart& script);

}  // namespace DiaryBook
