/*
 * Looks up diary entries, names their saved dates and text keys, and saves totals of the unlocked
 * ones by area for use elsewhere as persistent variables.
 */
#include "game/diary/diary_book.h"

#include "narrative/inventory/inventories_record.h"

namespace DiaryBook {

namespace {

enum class Area { Town, Beach, Jungle, Hotel, None };

// The order of the tests matters: 83 to 86 are taken as Town first, so Beach is left with 78 to 82
// and 87 to 123. Ids 161 to 217 and those above 237 have no area.
Area AreaOf(int id) {
  if (id < 78 || (id >= 83 && id <= 86)) return Area::Town;
  if (id <= 123) return Area::Beach;
  if (id <= 160) return Area::Jungle;
  return id >= 218 && id <= 237 ? Area::Hotel : Area::None;
}

void SaveTotal(std::string_view name, size_t total) {
  SaveManager::SetPersistentVariable("User", name, static_cast<int>(total));
}

}  // namespace

InventoryItemBase* Find(int id) {
  return InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Diary, id);
}

InventoryRecordBase::Items Unlocked() {
  InventoryRecordBase* diary = InventoriesRecord::GetInventoryDictionary(eInventoryType::Diary);
  return diary ? diary->GetUnlockedItems() : InventoryRecordBase::Items();
}

PersistentVariable<DateTime> DateOf(const InventoryItemBase& entry) {
  return {"Diary", entry.VariableCompositeName() + "_Dates"};
}

std::string TextKey(int id) { return "Diary_" + std::to_string(id); }

void SaveTotals() {
  const auto unlocked = Unlocked();
  // Entries without an area count only in the overall total, so the four parts may add up to less.
  const auto countIn = [&](Area area) {
    return std::ranges::count_if(unlocked, [&](const auto* entry) { return AreaOf(entry->Id()) == area; });
  };
  SaveTotal("TotalDiaries", unlocked.size());
  SaveTotal("TotalTownDiaries", countIn(Area::Town));
  SaveTotal("TotalBeachDiaries", countIn(Area::Beach));
  SaveTotal("TotalJungleDiaries", countIn(Area::Jungle));
  SaveTotal("TotalHotelDiaries", countIn(Area::Hotel));
}

}  // namespace DiaryBook
