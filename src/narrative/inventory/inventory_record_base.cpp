/*
 * Answers questions about one type's items by scanning the list from front to back; there is no
 * index by id. The lists come from Where, which hands out pointers into inventoryObjects, while
 * counts and unlocking go by id through GetItemById to the item and on to the save manager. No
 * count is cached here, so a change in the save shows at the next call.
 */
#include "narrative/inventory/inventory_record_base.h"

#include "engine/data/describe.h"
#include "engine/render/sprite.h"

namespace Quenlow::Inventory {

REGISTER_TYPE(InventoryRecordBase);

using Items = InventoryRecordBase::Items;

void InventoryRecordBase::Describe(Type<InventoryRecordBase>& type) {
  using Self = InventoryRecordBase;
  type.Field("autoUpdateOnSaveManager", &Self::autoUpdateOnSaveManager);
  type.Field("objectsAditionalVariables", &Self::objectsAditionalVariables);
  type.Field("inventoryObjects", &Self::inventoryObjects).Field("inventoryType", &Self::inventoryType);
}

Items InventoryRecordBase::Where(const auto& wanted) {
  Items found;
  for (InventoryItemBase& item : inventoryObjects)
    if (wanted(item)) found.push_back(&item);
  return found;
}

// With duplicate ids the first item wins, and the later ones can't be reached by id.
InventoryItemBase* InventoryRecordBase::GetItemById(int id) {
  const auto found = std::ranges::find(inventoryObjects, id, &InventoryItemBase::Id);
  return found == inventoryObjects.end() ? nullptr : &*found;
}

bool InventoryRecordBase::IsItemUnlocked(int itemId) {
  const InventoryItemBase* item = GetItemById(itemId);
  return item && item->IsUnlocked();
}

int InventoryRecordBase::ItemAmmount(int itemId) {
  const InventoryItemBase* item = GetItemById(itemId);
  return item ? item->GetUnitsFromSaveManager() : 0;
}

Items InventoryRecordBase::GetUnlockedItems() {
  // Asks by id rather than asking the item, so an override of IsItemUnlocked counts here too.
  return Where([&](const auto& item) { return IsItemUnlocked(item.Id()); });
}

Items InventoryRecordBase::GetItemsByIds(const std::vector<int>& ids) {
  // An id given twice still yields its item once, and an id without an item adds nothing.
  return Where([&](const auto& item) { return std::ranges::count(ids, item.Id()) > 0; });
}

int InventoryRecordBase::ItemsToShowAmmount() {
  const auto missing = [&](const auto& item) {
    // A limit below 1 keeps an item out of the count, locked or not.
    return item.TopAmmountLimit() >= 1 && !IsItemUnlocked(item.Id());
  };
  return static_cast<int>(std::ranges::count_if(inventoryObjects, missing));
}

Items InventoryRecordBase::GetConsumableItems() {
  return Where([](const auto& item) { return item.TopAmmountLimit() > 1; });
}

Items InventoryRecordBase::GetUniqueUnpurchasedItems() {
  return Where([&](const auto& item) { return item.TopAmmountLimit() == 1 && !IsItemUnlocked(item.Id()); });
}

void InventoryRecordBase::AddItem(const InventoryItemBase* item) {
  // Stores a copy, so later changes to the caller's item don't reach the record.
  if (item) inventoryObjects.push_back(*item);
}

void InventoryRecordBase::RemoveItemById(int id) {
  const auto found = std::ranges::find(inventoryObjects, id, &InventoryItemBase::Id);
  if (found != inventoryObjects.end()) inventoryObjects.erase(found);
}

void InventoryRecordBase::RenameItemById(int id, std::string newName) {
  if (InventoryItemBase* item = GetItemById(id)) item->SetObjectName(std::move(newName));
}

std::shared_ptr<void> InventoryRecordBase::HoldIconPages() const {
  std::vector<std::shared_ptr<void>> held;
  std::vector<const Texture*> pages;
  for (const InventoryItemBase& item : inventoryObjects) {
    const Texture* page = item.Sprite() ? item.Sprite().GetTexture() : nullptr;
    // Three icons on one page need only one hold.
    if (!page || std::ranges::find(pages, page) != pages.end()) continue;
    pages.push_back(page);
    if (auto hold = item.Sprite().HoldPage()) held.push_back(std::move(hold));
  }
  // The result owns the whole vector, so the holds are let go together when its last copy dies.
  // Null when there was nothing to hold.
  return held.empty() ? nullptr : std::make_shared<decltype(held)>(std::move(held));
}

}  // namespace Quenlow::Inventory
