/*
 * Finds inventory records and their items by type and id, and builds the asset paths for them. The
 * catalogue in RunState holds the loaded list and a map drawn from it. Lookups go through
 * GetInventoryDictionary, which loads the list if it is empty and then remakes the map.
 */
#include "narrative/inventory/inventories_record.h"

#include <fmt/format.h>

#include <map>

#include "engine/data/describe.h"
#include "platform/run_state.h"

namespace Quenlow::Inventory {

REGISTER_TYPE(InventoriesRecord);

namespace {

struct Catalogue {
  InventoriesRecord::Records inventoryList;
  std::map<eInventoryType, InventoryRecordBase*> inventories;
};

}  // namespace

void InventoriesRecord::Describe(Type<InventoriesRecord>& type) {
  type.Field("inventoryNames", &InventoriesRecord::inventoryNames);
}

// Null means that a load found no records. The stored list is then left as it was, so a forced
// refresh that finds nothing does not empty it.
const InventoriesRecord::Records* InventoriesRecord::RefreshData(bool force) {
  Records& stored = RunState<Catalogue>().inventoryList;
  if (force || stored.empty()) {
    Records found = Resources::LoadAll<InventoryRecordBase>(InventoryDefinitions::kFolder);
    if (found.empty()) return nullptr;
    stored = std::move(found);
  }
  return &stored;
}

const InventoriesRecord::Records& InventoriesRecord::GetInventoryList() {
  RefreshData(false);
  return RunState<Catalogue>().inventoryList;
}

// Reads the list as it stands, so RefreshData has to come first. When two records share a type,
// emplace keeps the one that is earlier in the list.
void InventoriesRecord::MakeDictionary() {
  Catalogue& catalogue = RunState<Catalogue>();
  catalogue.inventories.clear();
  for (InventoryRecordBase* record : catalogue.inventoryList)
    catalogue.inventories.emplace(record->InventoryType(), record);
}

InventoryRecordBase* InventoriesRecord::GetInventoryDictionary(eInventoryType type) {
  RefreshData(false);
  MakeDictionary();
  const auto& inventories = RunState<Catalogue>().inventories;
  const auto found = inventories.find(type);
  return found == inventories.end() ? nullptr : found->second;
}

InventoryItemBase* InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType type, int itemId) {
  InventoryRecordBase* record = GetInventoryDictionary(type);
  return record ? record->GetItemById(itemId) : nullptr;
}

// Takes the last item in the record's order, whatever the other ids are. A missing record and an
// empty one both give 0.
int InventoriesRecord::GetLastItemIdFromInventory(eInventoryType type) {
  InventoryRecordBase* record = GetInventoryDictionary(type);
  return record && !record->InventoryObjects().empty() ? record->InventoryObjects().back().Id() : 0;
}

std::optional<std::vector<std::string>> InventoriesRecord::GetAllInventoryNames() {
  const Records* records = RefreshData(true);
  if (!records) return std::nullopt;
  std::vector<std::string> names;
  for (const InventoryRecordBase* record : *records) names.push_back(record->ResourceName());
  return names;
}

std::string InventoryDefinitions::InventoriesAssetRoute() {
  return fmt::format("Assets/Resources/{}{}{}", kFolder, kCatalogueName, kExtension);
}

std::string InventoryDefinitions::GetInventoryName(std::string_view name) {
  return fmt::format("Inventory_{}", name);
}

// For "Crab" the file name is Inventory_Crab followed by the extension.
std::string InventoryDefinitions::GetInventoryPath(std::string_view name) {
  return fmt::format("Assets/Resources/{}{}{}", kFolder, GetInventoryName(name), kExtension);
}

}  // namespace Quenlow::Inventory
