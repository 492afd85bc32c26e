/*
 * Finds inventories by type in two separate ways. The static side indexes the catalogue's records
 * on first use and shares that index through the run state. The component side maps the older
 * controllers when it wakes, and GetInventory finds nothing before then.
 */
#include "narrative/inventory/n_inventory_manager.h"

#include <map>

#include "engine/data/describe.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/inventory/older_inventory.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NInventoryManager);

namespace {

struct RecordIndex {
  RecordIndex() {
    // emplace keeps an entry that is already there, so the first record loaded wins its type.
    for (auto* record : Resources::LoadAll<InventoryRecordBase>(Inventory::InventoryDefinitions::kFolder))
      byType.emplace(record->InventoryType(), record);
  }

  std::map<eInventoryType, InventoryRecordBase*> byType;
};

}  // namespace

void NInventoryManager::Describe(Type<NInventoryManager>& type) {
  type.Field("inventories", &NInventoryManager::inventories);
}

// Asking for the index builds it; the result isn't needed.
void NInventoryManager::Refresh() { RunState<RecordIndex>(); }

InventoryRecordBase* NInventoryManager::GetInventoryFromType(eInventoryType type) {
  const auto& byType = RunState<RecordIndex>().byType;
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second;
}

void NInventoryManager::OnWake() {
  // Empty handles are skipped, and the first controller of a type stays.
  for (const auto& inventory : inventories)
    if (inventory && !inventoryTypes.Contains(inventory->InventoryType()))
      inventoryTypes[inventory->InventoryType()] = inventory;
}

NInventoryControllerBase* NInventoryManager::GetInventory(eInventoryType type) const {
  const auto* found = inventoryTypes.Find(type);
  return found ? found->Get() : nullptr;
}

}  // namespace Quenlow::NarrativeEngine
