#pragma once

#include "game/shops/item_log/owned_items.h"

namespace Quenlow::Inventory {
class NStoreControllerBase;
}

namespace Quenlow::Inventory::UI {

// The player's bag inside a shop. Tapping an item asks the shop what it would pay.
class UI_WindowLog_StorePlayerItemsWindow : public OwnedItemsWindow {
 public:
  static void Describe(Type<UI_WindowLog_StorePlayerItemsWindow>& type);

  void UpdateInventory() { ShowPage(0); }
  void OnInventoryItemSelected(const InventoryItemBase& item);

 private:
  Handle<NStoreControllerBase> mainStore;
};

class UI_PageLog_StorePlayerItemsPage : public ItemLogPageCore {};

class UI_ItemLog_StorePlayerItemsSlot : public OwnedItemSlot {
 public:
  static void Describe(Type<UI_ItemLog_StorePlayerItemsSlot>& type);

  void OnClick() override;
};

}  // namespace Quenlow::Inventory::UI
