/*
 * Answers item rules by asking the inventory that matches the item's type, and describes the item
 * structs to the data reader. A type without an inventory counts as locked with zero units.
 */
#include "narrative/rules/item_references.h"

#include "engine/data/describe.h"
#include "narrative/inventory/n_inventory_manager.h"

namespace Quenlow::NarrativeEngine {

void NActivityInventoryItem::Describe(Type<NActivityInventoryItem>& type) {
  using Self = NActivityInventoryItem;
  type.Field("id", &Self::id).Field("type", &Self::type).Field("name", &Self::name).Shorthand("id");
}

bool NActivityInventoryItem::IsUnlocked() const {
  InventoryRecordBase* inventory = NInventoryManager::GetInventoryFromType(type);
  return inventory && inventory->IsItemUnlocked(id);
}

int NActivityInventoryItem::Units() const {
  InventoryRecordBase* inventory = NInventoryManager::GetInventoryFromType(type);
  return inventory ? inventory->ItemAmmount(id) : 0;
}

void NActivityConsumableInventoryItem::Describe(Type<NActivityConsumableInventoryItem>& type) {
  type.Base<NActivityInventoryItem>().Field("quantity", &NActivityConsumableInventoryItem::quantity);
}

void NActivityRequiredInventoryItem::Describe(Type<NActivityRequiredInventoryItem>& type) {
  using Self = NActivityRequiredInventoryItem;
  type.Base<NActivityInventoryItem>().Field("mode", &Self::mode).Field("quantity", &Self::quantity);
}

// Default ignores the quantity, and the counting modes ignore the unlocked state. With quantity 1,
// SmallerThan holds for an item the player has none of, since 0 < 1, while GreaterThan needs at
// least two.
bool NActivityRequiredInventoryItem::IsMet() const {
  switch (mode) {
    case Mode::Default:
      return IsUnlocked();
    case Mode::Equals:
      return Units() == quantity;
    case Mode::GreaterThan:
      return Units() > quantity;
    case Mode::SmallerThan:
      return Units() < quantity;
  }
  // Reached only by a mode outside the enum, which then demands nothing.
  return true;
}

}  // namespace Quenlow::NarrativeEngine
