/*
 * Turns a tap in the player's bag into a selection in the shop. The slot passes its item to the
 * window, which looks up the matching product and the modifier that applies at the current time,
 * then hands all of it to the store controller as one NStoreItemBase.
 */
#include "game/shops/item_log/store_items_window.h"

#include "dialogue/trading/n_store_object.h"
#include "engine/data/describe.h"
#include "engine/ui/image.h"
#include "framework/time/n_time_manager.h"
#include "game/shops/n_store_controller_base.h"
#include "platform/log.h"

namespace Quenlow::Inventory::UI {

REGISTER_TYPE(UI_WindowLog_StorePlayerItemsWindow);
REGISTER_TYPE(UI_PageLog_StorePlayerItemsPage);
REGISTER_TYPE(UI_ItemLog_StorePlayerItemsSlot);

void UI_WindowLog_StorePlayerItemsWindow::Describe(Type<UI_WindowLog_StorePlayerItemsWindow>& type) {
  type.Base<OwnedItemsWindow>().Field("mainStore", &UI_WindowLog_StorePlayerItemsWindow::mainStore);
}

void UI_WindowLog_StorePlayerItemsWindow::OnInventoryItemSelected(const InventoryItemBase& item) {
  const NStoreObject& store = *mainStore->store;
  // Stays negative when the shop does not stock the item; otherwise the lookup sets it to the
  // product's place, which GetModifier needs.
  int index = -1;
  ProductObject* product = store.GetProductByInventoryID(item.Type(), item.Id(), index);
  Log::Debug("Selected {} {}, at {} in the store", EnumName(item.Type()), item.Id(), index);
  // What the shop does not stock has no terms there, but it may still be bought back.
  const NEconomyModifier* modifier =
      index < 0 ? nullptr : store.GetModifier(index, NTimeManager::CurrentTime(), true);
  // For an item that is not stocked, the controller receives a null modifier and a negative index,
  // and must accept both.
  mainStore->OnInventoryItemSelect(std::make_shared<NStoreItemBase>(&item, product, modifier, index));
}

void UI_ItemLog_StorePlayerItemsSlot::Describe(Type<UI_ItemLog_StorePlayerItemsSlot>& type) {
  type.Base<OwnedItemSlot>().Field("itemImage", &UI_ItemLog_StorePlayerItemsSlot::itemImage);
}

void UI_ItemLog_StorePlayerItemsSlot::OnClick() {
  auto* window = Window().As<UI_WindowLog_StorePlayerItemsWindow>();
  // Taps on an empty slot, or on one outside this kind of window, do nothing.
  if (item && window) window->OnInventoryItemSelected(*item);
}

}  // namespace Quenlow::Inventory::UI
