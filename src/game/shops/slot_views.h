#pragma once

#include "engine/core/component.h"
#include "game/shops/n_store_item_base.h"

class Animator;
class Button;
class Image;
class TextView;

namespace Quenlow::Inventory::UI {
class UI_WindowLog_StorePlayerItemsWindow;
}

// The view of one slot of a shop.
class NItemStoreControllerBase : public Component {
 public:
  using Shop = Handle<Quenlow::Inventory::NStoreControllerBase>;

  const StoreSlot& Model() const { return model; }
  virtual void Setup(StoreSlot data, Shop store);

 protected:
  NItemStoreControllerBase() = default;

  StoreSlot model;
  Shop controller;
};

// Shows the item and its price, or that it has been sold.
class NItemStoreController : public NItemStoreControllerBase {
 public:
  static void Describe(Type<NItemStoreController>& type);

  void Setup(StoreSlot data, Shop store) override;
  // Marks the slot sold. It takes no payment.
  virtual void OnBuy();

 private:
  void ShowSold();

  Handle<Image> itemImage;
  Handle<TextView> price;
  Handle<Button> buyButton;
  // Optional; it goes with the price.
  Handle<Node> currencyIcon;
};

// A slot of Tiki's or the hotel's shop. A tap only selects it, and the shop buys it once the player agrees.
class ItemOnSell : public NItemStoreController {
 public:
  using SellWindow = Handle<Quenlow::Inventory::UI::UI_WindowLog_StorePlayerItemsWindow>;

  static void Describe(Type<ItemOnSell>& type);

  void SetWindowController(SellWindow w, Shop storeOwner);
  void OnBuy() override;
  // False, and nothing changes, when it is sold or the player cannot pay.
  bool BuyItem();

  void OnWake() override;

 private:
  Handle<TextView> priceText;
  SellWindow store;
  Handle<Animator> thisAnimator;
  Shop storeController;
};
