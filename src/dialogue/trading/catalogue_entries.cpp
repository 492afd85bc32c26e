/*
 * Prices the things on sale and moves the player's currency and goods. A currency is resolved from
 * text to an id whenever it is needed, and its value is read from and written to the save through
 * SaveManager. Price and availability depend on the date, through the entry's modifiers. SellItem
 * ties these together by taking units from the inventory and adding their worth to the currency.
 */
#include "dialogue/trading/catalogue_entries.h"

#include <fmt/format.h>

#include "dialogue/trading/trading_object.h"
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "narrative/inventory/inventories_record.h"
#include "platform/saturating.h"

namespace {

Guid IdOfVariable(const std::string& reference) {
  // A reference may be an id written out or something SaveManager can find a variable by. One that
  // matches neither gives the empty id, which CurrencyId relies on.
  if (const auto id = Guid::Parse(reference)) return *id;
  const VariableBase* variable = SaveManager::FindVariable(reference);
  return variable ? variable->IdVariable() : Guid();
}

}  // namespace

void GenericObject::Describe(Type<GenericObject>& type) {
  type.Field("available", &GenericObject::available).Field("costAmmount", &GenericObject::costAmmount);
  type.Field("defaultCurrency", &GenericObject::defaultCurrency);
  type.Field("currency", &GenericObject::currency).Names("variable");
  type.Field("modifiers", &GenericObject::modifiers);
  type.Field("nameKey", &GenericObject::nameKey).Names("text key");
  type.Field("descriptionKey", &GenericObject::descriptionKey).Names("text key");
}

Guid GenericObject::CurrencyId() const {
  const Guid own = defaultCurrency ? Guid() : IdOfVariable(currency);
  // The catalogue's currency serves both entries that ask for the default and those whose own
  // currency cannot be found.
  return own.IsEmpty() ? IdOfVariable(TradingManager::Catalogue().defualtCurrency) : own;
}

int GenericObject::CurrencyValue() const { return SaveManager::GetPersistentVariable<int>(CurrencyId()); }

void GenericObject::SetCurrencyValue(int value) {
  currencyVariable = SaveManager::GetPersistentVariableBase(CurrencyId());
  SaveManager::SetPersistentVariable(CurrencyId(), value);
}

int GenericObject::GetPurchasePrice(DateTime date) const {
  const NEconomyModifier* modifier = GetModifier(date);
  return modifier ? modifier->GetPrice(costAmmount) : costAmmount;
}

bool GenericObject::isAvailable(DateTime date) const {
  // Being switched off outranks the modifiers, so none of them can bring the entry back.
  if (!available) return false;
  for (const NEconomyModifier& modifier : modifiers)
    if (modifier.Evaluate(date)) return modifier.available;
  return true;
}

void ProductObject::Describe(Type<ProductObject>& type) {
  type.Base<GenericObject>();
  type.Field("inventory", &ProductObject::inventory).Field("inventoryId", &ProductObject::inventoryId);
  type.Field("sellAmmount", &ProductObject::sellAmmount).Field("isRenewable", &ProductObject::isRenewable);
}

InventoryItemBase& ProductObject::GetInventoryItem() const {
  InventoryItemBase* item = InventoriesRecord::GetItemFromInventoryTypeAndId(inventory, inventoryId);
  // Callers get a reference, so a missing item has to end in an exception. SellItem calls this
  // first, before it has changed anything.
  if (!item) throw std::out_of_range(fmt::format("there is no item {}/{}", EnumName(inventory), inventoryId));
  return *item;
}

bool ProductObject::SellItem(int amount) {
  const InventoryItemBase& item = GetInventoryItem();
  // Refused as a whole when there are too few units: with 2 in stock, selling 3 takes none and
  // pays nothing.
  if (item.GetUnitsFromSaveManager() < amount) return false;
  item.AddPersistent(-amount);
  // The product is worked out in 64 bits, since 100000 units at 50000 make 5000000000, too much
  // for a 32-bit int. Selling 3 at 20 with 100 in hand leaves 160.
  SetCurrencyValue(SaturatingAdd(CurrencyValue(), int64_t{amount} * sellAmmount));
  return true;
}

void ServiceObject::Describe(Type<ServiceObject>& type) {
  type.Base<GenericObject>().Field("name", &ServiceObject::name);
}
