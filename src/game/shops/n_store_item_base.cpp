/*
 * Prices one offer and carries out its purchase or sale. The constructor used decides whether the
 * entry is a product or a service, and the other methods tell the two apart by whether product is
 * null.
 */
#include "game/shops/n_store_item_base.h"

#include "dialogue/trading/n_store_object.h"
#include "engine/data/describe.h"
#include "game/shops/n_store_controller_base.h"
#include "platform/saturating.h"

namespace {

constexpr int kCostOfNothing = 1000;

}  // namespace

void NStoreItemSerializable::Describe(Type<NStoreItemSerializable>& type) {
  using Self = NStoreItemSerializable;
  type.Field("itemId", &Self::itemId)
      .Field("tierUnlocked", &Self::tierUnlocked)
      .Field("prefId", &Self::prefId);
}

NStoreItemBase::NStoreItemBase(const InventoryItemBase* model, ProductObject* item,
                               const NEconomyModifier* mod, int index)
    : index(index), item(item), product(item), inventoryItem(model), modifier(mod) {}

NStoreItemBase::NStoreItemBase(const InventoryItemBase* model, ServiceObject* item,
                               const NEconomyModifier* mod, int index)
    : index(index), item(item), inventoryItem(model), modifier(mod) {}

int NStoreItemBase::Cost() const {
  if (!item) return kCostOfNothing;
  if (!modifier) return item->costAmmount;
  // The cast drops the fraction of the added amount: a price of 50 with 2.9 added shows as 52.
  if (modifier->Additive()) return item->costAmmount + static_cast<int>(modifier->SellAdditiveAmmount());
  return modifier->GetPrice(item->costAmmount);
}

int NStoreItemBase::SalePrice() const { return product ? product->sellAmmount : 0; }

// Leaves the offer unsold even on success; the controller's OnBuyItem is what marks the record.
bool NStoreItemBase::OnBuy(const NStoreControllerBase& StoreController, int quantity) {
  if (IsSold()) return false;
  const NStoreObject& store = *StoreController.store;
  return product ? store.buyProduct(index, quantity) : store.buyService(index, quantity);
}

void NStoreItemBase::OnSell() {
  if (!product) return;
  // The sum stops at the limit of its type instead of overflowing.
  product->SetCurrencyValue(SaturatingAdd(product->CurrencyValue(), product->sellAmmount));
  inventoryItem->AddPersistent(-1);
}
