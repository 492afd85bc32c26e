#pragma once

#include <memory>
#include <vector>

struct GenericObject;
struct NEconomyModifier;
struct ProductObject;
struct ServiceObject;
template <class T>
class Type;

namespace Quenlow::Inventory {
class InventoryItemBase;
class NStoreControllerBase;
}  // namespace Quenlow::Inventory

// What is saved of one slot of a shop.
struct NStoreItemSerializable {
  static void Describe(Type<NStoreItemSerializable>& type);

  // The product's place in the catalogue.
  int itemId = 0;
  // It has been bought.
  bool tierUnlocked = false;
  // The slot's number.
  int prefId = 0;
};

// One offer of a shop: an entry of the catalogue, on the terms that held when the offer was made.
class NStoreItemBase {
 public:
  using InventoryItemBase = Quenlow::Inventory::InventoryItemBase;

  NStoreItemBase() = default;
  NStoreItemBase(const InventoryItemBase* model, ProductObject* item, const NEconomyModifier* mod, int index);
  NStoreItemBase(const InventoryItemBase* model, ServiceObject* item, const NEconomyModifier* mod, int index);
  virtual ~NStoreItemBase() = default;

  GenericObject* Item() const { return item; }
  const InventoryItemBase* InventoryItem() const { return inventoryItem; }
  const NStoreItemSerializable& SerializedData() const { return serialized; }
  bool IsSold() const { return serialized.tierUnlocked; }
  // For the label. The store works out the charge itself, and rounds a fraction differently.
  int Cost() const;
  // What a shop pays for one; 0 for what no shop wants.
  int SalePrice() const;

  virtual void SetSerializableData(const NStoreItemSerializable& serializable) { serialized = serializable; }
  // False when it is sold or the player cannot pay.
  virtual bool OnBuy(const Quenlow::Inventory::NStoreControllerBase& StoreController, int quantity);
  // The caller makes sure that the player has one.
  virtual void OnSell();

  // The entry's place in its store.
  int index = -1;

 private:
  GenericObject* item = nullptr;
  // The same entry, unless that is a service.
  ProductObject* product = nullptr;
  const InventoryItemBase* inventoryItem = nullptr;
  const NEconomyModifier* modifier = nullptr;
  NStoreItemSerializable serialized;
};

// Shared by the shop and the view that shows it. Null is an empty slot.
using StoreSlot = std::shared_ptr<NStoreItemBase>;
using StoreSlots = std::vector<StoreSlot>;
