#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/data/resources.h"
#include "game/shops/saved_slots.h"

class NItemStoreController;
class NItemStoreControllerBase;

enum class storeOpenOption { fromSellItems, fromInventory };

namespace Quenlow::Inventory {

namespace UI {
class ItemLogWindowCore;
}

// Turns a store into a shop with a few slots. When it is shown, it draws new offers if its restock time has
// come, and otherwise shows the saved ones again. No timer runs in between.
class NStoreControllerBase : public Component {
 public:
  static void Describe(Type<NStoreControllerBase>& type);

  const StoreSlots& ItemsOnStore() const { return itemsOnStore; }
  std::vector<ProductObject*> GetInventory() const;
  bool IsStoreSoldOut() const { return Saved().AreAllSold(); }

  // The preference that holds the time of the next restock.
  virtual std::string StorePref() const;
  void OnEnable() override;
  virtual int GetPrefsKey() const;
  virtual void SetUp();
  virtual void SetUpItemsFromPersistentData() { itemsOnStore = Saved().Restore(); }
  virtual void SetUpNewItems();
  // Cuts or pads the list to the number of slots and, if asked to, saves them.
  virtual StoreSlots ConfigureEconomyModifiers(StoreSlots storeItems, bool refreshSerializedData);
  virtual void SaveReloadTime(const std::string& dateString);
  virtual bool CanReload();
  virtual void StartReloadTimer();
  virtual void OnTimeUp();
  virtual std::optional<StoreSlots> GetNewItemsToShow();
  // All that are on sale and that the player may still want, in the store's order.
  virtual std::optional<StoreSlots> GetRandomUniqueItems(const std::vector<InventoryItemBase*>& list);
  // For after the payment: reports the purchase and marks the slot sold.
  virtual StoreSlot OnBuyItem(StoreSlot item);
  virtual void OnInventoryItemSelect(const StoreSlot& /*item*/) {}
  virtual void OnItemSelect(NItemStoreController& /*item*/, storeOpenOption /*option*/) {}

  Handle<NStoreObject> store;

 protected:
  NStoreControllerBase() = default;

  SavedSlots Saved() const;
  void DestroySlotViews();
  // Orders the candidates of a restock, of which the first few are then stocked.
  virtual void Arrange(StoreSlots& candidates);
  // Each slot that the store keeps for cheap items draws from the `choicesPerSlot` cheapest per such slot.
  // The rest are shuffled.
  void PutCheapFirst(StoreSlots& candidates, int choicesPerSlot,
                     const std::function<int(const StoreSlot&)>& cost) const;

  Template<NItemStoreControllerBase> itemTemplate;
  Handle<Node> itemsHolder;
  Handle<UI::ItemLogWindowCore> itemsWindow;
  StoreSlots itemsOnStore;
};

}  // namespace Quenlow::Inventory

using Quenlow::Inventory::NStoreControllerBase;

// A shop with the plain rules, saved under a number of its own in place of its store's.
class NStoreController : public NStoreControllerBase {
 public:
  static void Describe(Type<NStoreController>& type);

  int GetPrefsKey() const override { return storeName; }

 private:
  int storeName = 0;
};
