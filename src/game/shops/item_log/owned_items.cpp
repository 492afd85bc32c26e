/*
 * Fills an item log with the player's unlocked items. The window fetches a fresh list whenever its
 * items are counted, and a slot then finds its item by position in that list, so counting has to
 * come before configuring. Filled and empty slots are both drawn by Show.
 */
#include "game/shops/item_log/owned_items.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "narrative/inventory/inventories_record.h"

namespace Quenlow::Inventory::UI {

int OwnedItemsWindow::TotalOrderedItems() {
  unlockedItems = InventoriesRecord::GetInventoryDictionary(eInventoryType::Items)->GetUnlockedItems();
  return static_cast<int>(unlockedItems.size());
}

void OwnedItemSlot::Describe(Type<OwnedItemSlot>& type) {
  using Self = OwnedItemSlot;
  type.Base<ItemLogCore>();
  type.Field("offImage", &Self::offImage)
      .Field("onImage", &Self::onImage)
      .Field("countText", &Self::countText);
  type.Operation("OnClick", &Self::OnClick);
}

Handle<ItemLogWindowCore> OwnedItemSlot::Window() const {
  const auto* page = GetNode().GetInParents<ItemLogPageCore>(Search::All);
  return page ? page->ParentWindow() : nullptr;
}

void OwnedItemSlot::Configure(int i, int startIndex) {
  // Slot 3 of a page that starts at 24 shows entry 27; an index past the list throws.
  Show(Window().As<OwnedItemsWindow>()->UnlockedItems().at(startIndex + i));
}

void OwnedItemSlot::Show(const InventoryItemBase* shown) {
  const int count = shown ? shown->GetUnitsFromSaveManager() : 0;
  // An unlocked item with no units left is treated as an empty slot, so the click handlers, which
  // test `item`, ignore it.
  item = count != 0 ? shown : nullptr;
  if (offImage) offImage->SetActive(false);
  onImage->SetActive(true);
  itemImage->GetNode().SetActive(item != nullptr);
  if (item) itemImage->SetSprite(item->Sprite());
  countText->TextNode().SetActive(count > 1);
  countText->SetText(std::to_string(count));
}

}  // namespace Quenlow::Inventory::UI
