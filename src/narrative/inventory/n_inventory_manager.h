#pragma once

#include "engine/core/component.h"
#include "engine/core/ordered_map.h"
#include "narrative/inventory/inventory_record_base.h"

namespace Quenlow::NarrativeEngine {

class NInventoryControllerBase;

// Leads the rules to the item catalogue. As a component, it holds the older inventory's controllers.
class NInventoryManager : public Component {
 public:
  static void Describe(Type<NInventoryManager>& type);

  // Null when no record has that type; of two, the first.
  static InventoryRecordBase* GetInventoryFromType(eInventoryType type);
  // Indexes the records, once in a run.
  static void Refresh();

  NInventoryControllerBase* GetInventory(eInventoryType type) const;
  void OnWake() override;

 private:
  std::vector<Handle<NInventoryControllerBase>> inventories;
  OrderedMap<eInventoryType, Handle<NInventoryControllerBase>> inventoryTypes;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NInventoryManager;
