#pragma once

#include "narrative/inventory/inventory_record_base.h"

namespace Quenlow::Inventory {

// The way to the item catalogue: one record for each inventory type, loaded on first use.
class InventoriesRecord : public Record {
 public:
  using Records = std::vector<InventoryRecordBase*>;
  static void Describe(Type<InventoriesRecord>& type);

  // Null when a load finds no record; the list from before is kept then.
  static const Records* RefreshData(bool force);
  static const Records& GetInventoryList();
  static void MakeDictionary();
  // The one record of that type, or null.
  static InventoryRecordBase* GetInventoryDictionary(eInventoryType type);
  static InventoryItemBase* GetItemFromInventoryTypeAndId(eInventoryType type, int itemId);
  // Of the item listed last; 0 when there is none.
  static int GetLastItemIdFromInventory(eInventoryType type);
  // Always loads afresh.
  static std::optional<std::vector<std::string>> GetAllInventoryNames();

  const std::vector<std::string>& InventoryNames() const { return inventoryNames; }

 private:
  std::vector<std::string> inventoryNames{"System", "Currency"};
};

// How the catalogue's records are named.
struct InventoryDefinitions {
  static constexpr std::string_view kFolder = "InventoryRecord/";
  static constexpr std::string_view kExtension = ".asset";
  static constexpr std::string_view kCatalogueName = "InventoriesRecord";
  static constexpr std::string_view kEnumerationName = "InventoryType";

  static std::string InventoriesAssetRoute();
  // "Inventory_Items"
  static std::string GetInventoryName(std::string_view name);
  static std::string GetInventoryPath(std::string_view name);
};

}  // namespace Quenlow::Inventory

using Quenlow::Inventory::InventoriesRecord;
