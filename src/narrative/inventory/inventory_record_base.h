#pragma once

#include "engine/data/resources.h"
#include "narrative/inventory/inventory_item_base.h"

namespace Quenlow::Inventory {

// The items of one inventory type, in order. The cook makes these records from resources/Inventory. Pointers
// to items hold until one is added or removed.
class InventoryRecordBase : public Record {
 public:
  using Items = std::vector<InventoryItemBase*>;
  static void Describe(Type<InventoryRecordBase>& type);

  std::vector<InventoryItemBase>& InventoryObjects() { return inventoryObjects; }
  const std::vector<InventoryItemPersistentData>& ObjectsAditionalVariables() const {
    return objectsAditionalVariables;
  }
  eInventoryType InventoryType() const { return inventoryType; }
  void SetInventoryType(eInventoryType type) { inventoryType = type; }

  // An id without an item is locked and counts 0.
  virtual bool IsItemUnlocked(int itemId);
  virtual int ItemAmmount(int itemId);
  virtual int GetTotalItems() { return static_cast<int>(inventoryObjects.size()); }
  virtual Items GetUnlockedItems();
  virtual void AddAmmountToItem(int ammount, const InventoryItemBase& obj) { obj.AddPersistent(ammount); }
  // In the record's order, as every list here is.
  virtual Items GetItemsByIds(const std::vector<int>& ids);
  // How many are still to be found.
  virtual int ItemsToShowAmmount();
  virtual Items GetConsumableItems();
  virtual void AddItem(const InventoryItemBase* item);
  virtual void RemoveItemById(int id);
  virtual void RenameItemById(int id, std::string newName);
  virtual InventoryItemBase* GetItemById(int id);
  virtual Items GetUniqueUnpurchasedItems();
  // Keeps the pages of the items' icons ready, whether drawn or not, for as long as what it gives lives.
  std::shared_ptr<void> HoldIconPages() const;

 private:
  Items Where(const auto& wanted);

  bool autoUpdateOnSaveManager = false;
  std::vector<InventoryItemPersistentData> objectsAditionalVariables;
  std::vector<InventoryItemBase> inventoryObjects;
  eInventoryType inventoryType = eInventoryType::System;
};

}  // namespace Quenlow::Inventory

using Quenlow::Inventory::InventoryRecordBase;
