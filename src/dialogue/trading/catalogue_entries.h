#pragma once

#include "dialogue/trading/n_economy_modifier.h"
#include "narrative/inventory/inventory_item_base.h"

// Something that can be bought: what it costs, in which currency, and when.
struct GenericObject {
  static void Describe(Type<GenericObject>& type);

  // The variable that pays for it: its own, or else the catalogue's.
  Guid CurrencyId() const;
  // How much of that the player has.
  int CurrencyValue() const;
  void SetCurrencyValue(int value);

  // The last modifier that applies decides the price, but the first decides whether it is on sale.
  int EvaluateModifiers(DateTime date) const { return IndexOfLastApplying(modifiers, date); }
  const NEconomyModifier* GetModifier(DateTime date) const { return LastApplying(modifiers, date); }
  int GetPurchasePrice(DateTime date) const;
  bool isAvailable(DateTime date) const;

  bool available = true;
  int costAmmount = 0;
  bool defaultCurrency = true;
  std::string currency;
  std::vector<NEconomyModifier> modifiers;
  std::string nameKey;
  std::string descriptionKey;
  // The one last written.
  Quenlow::ReroRarededed::VariableBase* currencyVariable = nullptr;
};

// Buying it gives the player an item.
struct ProductObject : GenericObject {
  static void Describe(Type<ProductObject>& type);

  const std::string& name() const { return GetInventoryItem().ObjectName(); }
  // Throws when there is no such item.
  InventoryItemBase& GetInventoryItem() const;
  int GetSalePrice(DateTime) const { return sellAmmount; }
  // False when the player has fewer.
  bool SellItem(int amount);

  eInventoryType inventory = eInventoryType::System;
  int inventoryId = 0;
  int sellAmmount = 0;
  // The restocking shops may offer it again once it is owned.
  bool isRenewable = false;
};

// Buying it only takes the money; the seller does the rest.
struct ServiceObject : GenericObject {
  static void Describe(Type<ServiceObject>& type);

  std::string name;
};
