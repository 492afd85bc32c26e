#pragma once

#include "game/shops/item_log/owned_items.h"

namespace Quenlow::Inventory::UI {

// The item log of the menu. It describes the item that was tapped last, and at first the first.
class UI_WindowLog_PlayerItemsWindow : public OwnedItemsWindow {
 public:
  static void Describe(Type<UI_WindowLog_PlayerItemsWindow>& type);

  void OnItemSelected(const InventoryItemBase& item);
  void OnEnable() override;

 private:
  Handle<TextView> itemName;
  Handle<TextView> itemDescription;
  Handle<Image> itemImage;
};

class UI_PageLog_PlayerItemsPage : public ItemLogPageCore {};

class UI_ItemLog_PlayerItemsSlot : public OwnedItemSlot {
 public:
  static void Describe(Type<UI_ItemLog_PlayerItemsSlot>& type);

  void OnClick() override;
};

}  // namespace Quenlow::Inventory::UI
