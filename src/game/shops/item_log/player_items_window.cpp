/*
 * Shows the player's items beside a panel that describes one of them. Enabling the window draws
 * the first page and describes the first item; after that, a tapped slot looks up its window and
 * passes its item to OnItemSelected, which fills the panel.
 */
#include "game/shops/item_log/player_items_window.h"

#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/image.h"
#include "game/shops/item_texts.h"
#include "narrative/inventory/inventory_item_base.h"
#include "platform/log.h"

namespace Quenlow::Inventory::UI {

REGISTER_TYPE(UI_WindowLog_PlayerItemsWindow);
REGISTER_TYPE(UI_PageLog_PlayerItemsPage);
REGISTER_TYPE(UI_ItemLog_PlayerItemsSlot);

void UI_WindowLog_PlayerItemsWindow::Describe(Type<UI_WindowLog_PlayerItemsWindow>& type) {
  using Self = UI_WindowLog_PlayerItemsWindow;
  type.Base<OwnedItemsWindow>();
  type.Field("itemName", &Self::itemName)
      .Field("itemDescription", &Self::itemDescription)
      .Field("itemImage", &Self::itemImage);
}

void UI_WindowLog_PlayerItemsWindow::OnEnable() {
  // Has to run first: drawing page 0 counts the items, and that is what fills the list read below.
  // If the player has none, the panel is left alone.
  OwnedItemsWindow::OnEnable();
  if (!UnlockedItems().empty()) OnItemSelected(*UnlockedItems().front());
}

void UI_WindowLog_PlayerItemsWindow::OnItemSelected(const InventoryItemBase& item) {
  itemName->SetText(ItemTexts::Name(item));
  ItemTexts::ShowDescription(item, *itemDescription);
  itemImage->SetSprite(item.Sprite());
}

void UI_ItemLog_PlayerItemsSlot::Describe(Type<UI_ItemLog_PlayerItemsSlot>& type) {
  // The name in the data is spelled unlike the member, so change it only together with the data
  // that uses it.
  type.Base<OwnedItemSlot>().Field("itmeImage", &UI_ItemLog_PlayerItemsSlot::itemImage);
}

void UI_ItemLog_PlayerItemsSlot::OnClick() {
  if (!item) return;
  Log::Info("I have been clicked: {}", item->ObjectName());
  if (auto* window = Window().As<UI_WindowLog_PlayerItemsWindow>()) window->OnItemSelected(*item);
}

}  // namespace Quenlow::Inventory::UI
