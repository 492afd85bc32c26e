/*
 * Prices and sells the entries of one store. A store index becomes a catalogue entry through
 * itemIds or servicesIds, the modifiers in force then settle price and sale, and a purchase takes
 * the money through the entry's currency. Entries belong to the shared catalogue, so the
 * references and pointers given out lead there and not into the store. Buying is const for that
 * reason: it changes the player's money and items, not the store's own fields.
 */
#include "dialogue/trading/n_store_object.h"

#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "platform/attribution.h"
#include "platform/saturating.h"
#include "services/analytics/analytics_manager.h"
#include "services/keys/keys_file.h"

REGISTER_TYPE(NStoreObject);

namespace {

using Quenlow::CentrilizedManager::AnalyticsManager;

bool CanPay(const GenericObject& entry, int price, int quantity) {
  // Widened before multiplying, because 50000 times 50000 is 2.5 billion and would overflow an
  // int.
  return entry.CurrencyValue() >= int64_t{price} * quantity;
}

// The event's name is also the key under which the entry's name is sent, so renaming an event
// renames that parameter too.
void ReportPurchase(const std::string& event, const std::string& name, int price, int money) {
  AnalyticsManager::SendEvents(event, {{event, name}, {"Price", price}, {"Money", money}});
  Attribution::TrackEvent(
      {AttributionKeys::KeysFile::ItemPurchase_Android, {{event, name}, {"Price", std::to_string(price)}}});
  AnalyticsManager::SendEngineAnalitics(name + "_" + event);
}

}  // namespace

void NStoreObject::ListContainer::Describe(Type<ListContainer>& type) {
  type.Field("modifiers", &ListContainer::modifiers).Shorthand("modifiers");
}

void NStoreObject::MasterList::Describe(Type<MasterList>& type) {
  type.Field("arrayModifiers", &MasterList::arrayModifiers).Shorthand("arrayModifiers");
}

void NStoreObject::Describe(Type<NStoreObject>& type) {
  type.Field("idStore", &NStoreObject::idStore).Field("storeName", &NStoreObject::storeName);
  type.Field("storeModifier", &NStoreObject::storeModifier);
  type.Field("minNumberOfCheapItems", &NStoreObject::minNumberOfCheapItems);
  type.Field("numberOfShowedItems", &NStoreObject::numberOfShowedItems);
  type.Field("restockTimeInSeconds", &NStoreObject::restockTimeInSeconds);
  type.Field("itemIds", &NStoreObject::itemIds).Field("servicesIds", &NStoreObject::servicesIds);
  type.Field("modifiers", &NStoreObject::modifiers)
      .Field("servicesModifiers", &NStoreObject::servicesModifiers);
  type.Field("lastProductIndex", &NStoreObject::lastProductIndex);
  type.Field("lastServiceIndex", &NStoreObject::lastServiceIndex);
}

ProductObject& NStoreObject::GetProduct(int index) const {
  // Two lookups, both checked: with itemIds {4, 9}, index 1 gives Products[9]. A bad index throws
  // at the first, and a catalogue place that does not exist throws at the second.
  return TradingManager::Catalogue().Products.at(itemIds.at(index));
}

ServiceObject& NStoreObject::GetService(int index) const {
  return TradingManager::Catalogue().Services.at(servicesIds.at(index));
}

GenericObject& NStoreObject::GetEntry(int index, bool isItem) const {
  if (isItem) return GetProduct(index);
  return GetService(index);
}

std::vector<ProductObject*> NStoreObject::GetAllProducts() const {
  std::vector<ProductObject*> products;
  products.reserve(itemIds.size());
  for (int index = 0; index < std::ssize(itemIds); ++index) products.push_back(&GetProduct(index));
  return products;
}

std::vector<ServiceObject*> NStoreObject::GetAllServices() const {
  std::vector<ServiceObject*> services;
  services.reserve(servicesIds.size());
  for (int index = 0; index < std::ssize(servicesIds); ++index) services.push_back(&GetService(index));
  return services;
}

std::vector<InventoryItemBase*> NStoreObject::GetAllInventoryItems() const {
  std::vector<InventoryItemBase*> items;
  // GetInventoryItem throws for a product without an item, so one such product fails the whole
  // list.
  for (const ProductObject* product : GetAllProducts()) items.push_back(&product->GetInventoryItem());
  return items;
}

std::vector<ProductObject*> NStoreObject::GetUnlockedProducts() const {
  std::vector<ProductObject*> products = GetAllProducts();
  // The list is this call's own, so erasing from it leaves the store and the catalogue as they
  // were.
  std::erase_if(products,
                [](const ProductObject* product) { return !product->GetInventoryItem().IsUnlocked(); });
  return products;
}

std::vector<ProductObject*> NStoreObject::GetAvailableProducts(DateTime date) const {
  std::vector<ProductObject*> products;
  // Skipped products leave no gap, so a place in the result is not a store index: if product 0 is
  // owned, the first result may be product 1. GetIndexOfProduct leads back to the store's index.
  for (int index = 0; index < std::ssize(itemIds); ++index)
    if (GetInventoryItem(index).GetUnitsFromSaveManager() <= 0 && ModifiersAllow(index, date, true))
      products.push_back(&GetProduct(index));
  return products;
}

std::vector<ServiceObject*> NStoreObject::GetAvailableServices(DateTime date) const {
  std::vector<ServiceObject*> services;
  for (int index = 0; index < std::ssize(servicesIds); ++index)
    if (ModifiersAllow(index, date, false)) services.push_back(&GetService(index));
  return services;
}

// Compares addresses, so the pointer must come from the catalogue; a copy with equal fields is not
// found. A product listed twice gives its first place.
int NStoreObject::GetIndexOfProduct(const ProductObject* product) const {
  for (int index = 0; index < std::ssize(itemIds); ++index)
    if (&GetProduct(index) == product) return index;
  return -1;
}

ProductObject* NStoreObject::GetProductByInventoryID(eInventoryType type, int id, int& index) const {
  // Set before the search, so that the caller never reads a stale index when nothing matches.
  index = -1;
  for (ProductObject& product : TradingManager::Catalogue().Products) {
    if (product.inventory != type || product.inventoryId != id) continue;
    index = GetIndexOfProduct(&product);
    return &product;
  }
  return nullptr;
}

const std::vector<NEconomyModifier>& NStoreObject::ModifiersOf(int index, bool isItem) const {
  // Static because a reference to it is returned and has to outlive the call.
  static const std::vector<NEconomyModifier> kNone;
  const std::vector<ListContainer>& lists = (isItem ? modifiers : servicesModifiers).arrayModifiers;
  // Being past the end means having no modifiers: with two containers, index 4 gets the empty list
  // instead of failing.
  return index >= 0 && index < std::ssize(lists) ? lists[index].modifiers : kNone;
}

int NStoreObject::Evaluate(int index, DateTime date, bool isItem) const {
  return IndexOfLastApplying(ModifiersOf(index, isItem), date);
}

const NEconomyModifier* NStoreObject::OwnModifier(int index, DateTime date, bool isItem) const {
  const NEconomyModifier* ofEntry = LastApplying(ModifiersOf(index, isItem), date);
  // The store's list is a fallback and is not combined with the entry's: one applying modifier in
  // the entry's list hides all of the store's. Null means that neither has one.
  return ofEntry ? ofEntry : LastApplying(storeModifier, date);
}

const NEconomyModifier* NStoreObject::GetModifier(int index, DateTime date, bool isItem) const {
  const NEconomyModifier* own = OwnModifier(index, date, isItem);
  return own ? own : GetEntry(index, isItem).GetModifier(date);
}

bool NStoreObject::ModifiersAllow(int index, DateTime date, bool isItem) const {
  const NEconomyModifier* own = OwnModifier(index, date, isItem);
  // Asks the entry itself, rather than reading `available` from what GetModifier returns, because
  // the catalogue chooses the modifier for price and the one for sale by different rules.
  return own ? own->available : GetEntry(index, isItem).isAvailable(date);
}

int NStoreObject::getPrice(int index, DateTime date, bool isItem) const {
  const int cost = GetEntry(index, isItem).costAmmount;
  const NEconomyModifier* modifier = GetModifier(index, date, isItem);
  // With a cost of 200 and a multiplier of 0.5, the price is 100 while the modifiers allow the
  // sale, and 200 when they forbid it or when none applies.
  return modifier && ModifiersAllow(index, date, isItem) ? modifier->GetPrice(cost) : cost;
}

bool NStoreObject::IsAvailable(int index, DateTime date, bool isItem) const {
  // The entry's own flag has the last word: when it is false, no modifier can put the entry on
  // sale.
  return GetEntry(index, isItem).available && ModifiersAllow(index, date, isItem);
}

bool NStoreObject::buyProduct(int index, int quantity) const {
  // Read once, so that the price tested, reported and deducted is the same even if a time window
  // closes meanwhile.
  const int price = getPrice(index, NTimeManager::CurrentTime(), true);
  ProductObject& product = GetProduct(index);
  if (!CanPay(product, price, quantity)) return false;
  // Both reports go out before anything changes, so they carry the balance and the unlocked count
  // from before this purchase.
  ReportPurchase("ItemBrought", product.name(), price, product.CurrencyValue());
  ReportOwnedProducts();
  // Computed in 64 bits, like the test in CanPay. With 500 in hand, 3 units at 120 leave 140.
  product.SetCurrencyValue(SaturatingAdd(product.CurrencyValue(), -int64_t{price} * quantity));
  product.GetInventoryItem().AddPersistent(quantity);
  return true;
}

// Follows the steps of buyProduct but hands nothing over and sends no count of owned products; on
// true, the caller has to provide the service.
bool NStoreObject::buyService(int index, int quantity) const {
  const int price = getPrice(index, NTimeManager::CurrentTime(), false);
  ServiceObject& service = GetService(index);
  if (!CanPay(service, price, quantity)) return false;
  ReportPurchase("ServiceBrought", service.name, price, service.CurrencyValue());
  service.SetCurrencyValue(SaturatingAdd(service.CurrencyValue(), -int64_t{price} * quantity));
  return true;
}

void NStoreObject::ReportOwnedProducts() const {
  // Counts products, not units: three units of one item do not add three.
  const int count = static_cast<int>(GetUnlockedProducts().size());
  const AnalyticsParameters values = {{"IdStore", idStore}, {"StoreName", storeName}, {"TotalItems", count}};
  AnalyticsManager::SendEngineAnalitics("Total_Items", values);
  AnalyticsManager::SendEvents("TotalItems", values);
}
