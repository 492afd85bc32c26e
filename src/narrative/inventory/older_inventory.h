/*
 * Declares items and price changes as authored records, and a component that holds the items of
 * one inventory type. The component fills its list in OnWake, GetItem looks up by place in it, and
 * the count comes from the preferences under a key that NPrefsDefinitions builds. NItemsInventory
 * and NSystemInventory add nothing but a distinct type to register.
 */
#pragma once

// The inventory from before the catalogue, which kept its counts in the preferences.

#include "engine/core/component.h"
#include "engine/data/resources.h"
#include "narrative/inventory/inventory_type.h"

namespace Quenlow::NarrativeEngine {

struct NPrefsDefinitions {
  static constexpr std::string_view INVENTORY_ITEM_KEY = "INVENTORY_ITEM_{0}";
  // An itemId of 7 gives INVENTORY_ITEM_7.
  static std::string INVENTORY_ITEM(int itemId);
};

struct NBaseItem : Record {
  static void Describe(Type<NBaseItem>& type);

  int itemId = 0;
  eInventoryType inventoryType = eInventoryType::System;
};

struct NInventoryItem : NBaseItem {
  static void Describe(Type<NInventoryItem>& type);
  // Drops the fraction first, so a topLimit of 1.5 is unique too.
  bool isUnique() const { return static_cast<int>(topLimit) == 1; }

  bool consumable = true;
  bool sellable = true;
  float topLimit = 1;
  bool reStockable = true;
  int baseCost = 1;
};

struct NEconomyModifer : Record {
  static void Describe(Type<NEconomyModifer>& type);

  bool priceAdditive = false;
  int sellPriceAdditive = 0;
  int buyPriceAdditive = 0;
  int itemId = 0;
  float priceMultiply = 0;
};

// The items of one type. An item's id is its place in the list.
class NInventoryControllerBase : public Component {
 public:
  static void Describe(Type<NInventoryControllerBase>& type);

  void OnWake() override;
  virtual bool IsItemUnlocked(int itemId) const;
  virtual std::string GetItemsPath() const;

  eInventoryType InventoryType() const { return type; }
  int GetItemAmmount(int itemId) const;
  // Null for an index below 0 or past the end, so callers can pass an id without checking it.
  template <class T = NInventoryItem>
  T* GetItem(int index) const {
    return index >= 0 && index < std::ssize(items) ? items[index].As<T>() : nullptr;
  }

 private:
  eInventoryType type = eInventoryType::System;
  std::vector<Handle<NInventoryItem>> items;
};

class NItemsInventory : public NInventoryControllerBase {};
class NSystemInventory : public NInventoryControllerBase {};

}  // namespace Quenlow::NarrativeEngine
