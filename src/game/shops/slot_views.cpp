/*
 * Fills the view of one shop slot and carries a purchase from the tap to the sold label. Setup
 * keeps the slot and its shop, then shows either the price and picture or the sold state. In
 * ItemOnSell a tap goes to the shop as a selection, and BuyItem later buys through the model
 * before the base class redraws the slot. SetWindowController has to come before BuyItem, which
 * uses both of its handles unchecked.
 */
#include "game/shops/slot_views.h"

#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/text/text_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/shops/item_log/store_items_window.h"
#include "game/shops/n_store_controller_base.h"
#include "game/shops/shop_tutorial.h"
#include "narrative/inventory/inventory_item_base.h"
#include "services/localisation/localisation.h"

REGISTER_TYPE(NItemStoreController);
REGISTER_TYPE(ItemOnSell);

void NItemStoreControllerBase::Setup(StoreSlot data, Shop store) {
  model = std::move(data);
  controller = store;
}

void NItemStoreController::Describe(Type<NItemStoreController>& type) {
  using Self = NItemStoreController;
  type.Base<NItemStoreControllerBase>();
  type.Field("itemImage", &Self::itemImage).Field("price", &Self::price);
  type.Field("buyButton", &Self::buyButton).Field("currencyIcon", &Self::currencyIcon);
}

void NItemStoreController::Setup(StoreSlot data, Shop store) {
  NItemStoreControllerBase::Setup(std::move(data), store);
  // A slot without an item looks the same as a sold one. Returning here also leaves the button
  // without this handler.
  if (!model->Item() || model->IsSold()) {
    itemImage->GetNode().SetActive(false);
    ShowSold();
    return;
  }
  price->SetText(std::to_string(model->Cost()));
  itemImage->SetSprite(model->InventoryItem()->Sprite());
  // OnBuy is virtual, so in an ItemOnSell this tap runs the override, which selects and does not
  // buy.
  buyButton->onClick.Add(this, &NItemStoreController::OnBuy);
}

void NItemStoreController::OnBuy() {
  if (!model->IsSold()) model = controller->OnBuyItem(model);
  ShowSold();
}

void NItemStoreController::ShowSold() {
  Localisation::ApplyFont(*price, 0);
  price->SetText(Localisation::Text("Store_Sold"));
  if (currencyIcon) currencyIcon->SetActive(false);
}

void ItemOnSell::Describe(Type<ItemOnSell>& type) {
  type.Base<NItemStoreController>().Field("priceText", &ItemOnSell::priceText);
}

void ItemOnSell::OnWake() { thisAnimator = GetNode().Get<Animator>(); }

void ItemOnSell::SetWindowController(SellWindow w, Shop storeOwner) {
  store = w;
  storeController = storeOwner;
}

void ItemOnSell::OnBuy() {
  if (!storeController) return;
  storeController->OnItemSelect(*this, storeOpenOption::fromSellItems);
  ShopTutorial::OnItemTapped(model->InventoryItem()->ObjectName());
}

bool ItemOnSell::BuyItem() {
  if (!model->OnBuy(*storeController, 1)) return false;
  ShopTutorial::OnItemBought();
  thisAnimator->Trigger("Buy");
  // The qualified name matters: a plain OnBuy() would reach the override and select the item
  // again.
  NItemStoreController::OnBuy();
  store->UpdateInventory();
  return true;
}
