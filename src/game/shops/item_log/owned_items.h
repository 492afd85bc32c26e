#pragma once

#include "game/shops/item_log/item_log_window.h"

class Image;
class TextView;

namespace Quenlow::Inventory {
class InventoryItemBase;
}

namespace Quenlow::Inventory::UI {

// A window that lists what the player owns, in the catalogue's order.
class OwnedItemsWindow : public ItemLogGridWindow {
 public:
  int TotalOrderedItems() override;
  // As of the latest count.
  const std::vector<InventoryItemBase*>& UnlockedItems() const { return unlockedItems; }

  void OnEnable() override { ShowPage(0); }

 private:
  std::vector<InventoryItemBase*> unlockedItems;
};

// A slot of such a window, two levels below its page: a picture, and a count if there are several.
class OwnedItemSlot : public ItemLogCore {
 public:
  static void Describe(Type<OwnedItemSlot>& type);

  void Configure(int i, int startIndex) override;
  void DisableSlot() override { Show(nullptr); }
  virtual void OnClick() = 0;

 protected:
  // Null unless it lies on a page of a window.
  Handle<ItemLogWindowCore> Window() const;

  // Null while the slot is empty.
  const InventoryItemBase* item = nullptr;
  Handle<Image> itemImage;

 private:
  void Show(const InventoryItemBase* shown);

  Handle<Node> offImage;
  Handle<Node> onImage;
  Handle<TextView> countText;
};

}  // namespace Quenlow::Inventory::UI
