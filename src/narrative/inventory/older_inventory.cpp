/*
 * Loads an inventory's item records on waking and reads how many the player has from the
 * preferences. Each count sits under a key made from the item's id, and nothing here writes it.
 * GetItemAmmount joins both sides: the record and the key must both exist, and the record's
 * topLimit then caps the stored number.
 */
#include "narrative/inventory/older_inventory.h"

#include "engine/data/describe.h"
#include "narrative/authoring/narrative_engine_paths.h"
#include "platform/preferences.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NBaseItem);
REGISTER_TYPE(NInventoryItem);
REGISTER_TYPE(NEconomyModifer);
REGISTER_TYPE(NItemsInventory);
REGISTER_TYPE(NSystemInventory);

std::string NPrefsDefinitions::INVENTORY_ITEM(int itemId) { return fmt::format(INVENTORY_ITEM_KEY, itemId); }

void NBaseItem::Describe(Type<NBaseItem>& type) {
  type.Field("itemId", &NBaseItem::itemId).Field("inventoryType", &NBaseItem::inventoryType);
}

void NInventoryItem::Describe(Type<NInventoryItem>& type) {
  using Self = NInventoryItem;
  type.Base<NBaseItem>().Field("consumable", &Self::consumable).Field("sellable", &Self::sellable);
  type.Field("topLimit", &Self::topLimit)
      .Field("reStockable", &Self::reStockable)
      .Field("baseCost", &Self::baseCost);
}

void NEconomyModifer::Describe(Type<NEconomyModifer>& type) {
  using Self = NEconomyModifer;
  type.Field("priceAdditive", &Self::priceAdditive);
  type.Field("sellPriceAdditive", &Self::sellPriceAdditive)
      .Field("buyPriceAdditive", &Self::buyPriceAdditive);
  type.Field("itemId", &Self::itemId).Field("priceMultiply", &Self::priceMultiply);
}

void NInventoryControllerBase::Describe(Type<NInventoryControllerBase>& type) {
  type.Field("type", &NInventoryControllerBase::type).Field("items", &NInventoryControllerBase::items);
}

void NInventoryControllerBase::OnWake() {
  const auto loaded = Resources::LoadAll<NInventoryItem>(GetItemsPath());
  // Replaces whatever the described field held, so the loaded order alone decides each item's
  // index.
  items.assign(loaded.begin(), loaded.end());
}

// The key's presence is what counts, not its value: a stored 0 is still unlocked.
bool NInventoryControllerBase::IsItemUnlocked(int itemId) const {
  return Preferences::HasKey(NPrefsDefinitions::INVENTORY_ITEM(itemId));
}

std::string NInventoryControllerBase::GetItemsPath() const { return NarrativeEnginePaths::ItemsFolder(type); }

int NInventoryControllerBase::GetItemAmmount(int itemId) const {
  const NInventoryItem* item = GetItem(itemId);
  if (!item || !IsItemUnlocked(itemId)) return 0;
  const int stored = Preferences::GetInt(NPrefsDefinitions::INVENTORY_ITEM(itemId));
  // The limit loses its fraction before the cap, and the result never falls below 0: with topLimit
  // 3, a stored 5 gives 3 and a stored -2 gives 0.
  return std::max(0, std::min(stored, static_cast<int>(item->topLimit)));
}

}  // namespace Quenlow::NarrativeEngine
