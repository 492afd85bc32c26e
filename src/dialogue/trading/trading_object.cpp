/*
 * Loads the catalogue and lists what it offers at a given date. Callers reach it through
 * TradingManager, whose two accessors share one loaded record and differ only in how they treat a
 * missing one.
 */
#include "dialogue/trading/trading_object.h"

#include "engine/data/describe.h"
#include "platform/log.h"
#include "platform/run_state.h"

REGISTER_TYPE(TradingObject);

namespace {

struct LoadedCatalogue {
  LoadedCatalogue() {
    // Members are initialized before the constructor's body runs, so `record` is already loaded
    // here although it is declared below.
    if (!record) Log::Error("The trading file don't exist!");
  }

  Handle<TradingObject> record = Resources::Load<TradingObject>("Stores/Trading");
};

// Judges entries on the catalogue's terms alone, without any store's modifiers. The pointers lead
// into `entries` and are lost if that vector reallocates.
template <class Entry>
std::vector<Entry*> AvailableAt(DateTime date, std::vector<Entry>& entries) {
  std::vector<Entry*> available;
  for (Entry& entry : entries)
    if (entry.isAvailable(date)) available.push_back(&entry);
  return available;
}

}  // namespace

void TradingObject::Describe(Type<TradingObject>& type) {
  type.Field("Products", &TradingObject::Products).Field("Services", &TradingObject::Services);
  type.Field("defualtCurrency", &TradingObject::defualtCurrency).Names("variable");
}

Guid TradingObject::GetCurrency(int index, bool isProduct) const {
  // A bad index throws, as `at` checks it.
  return isProduct ? Products.at(index).CurrencyId() : Services.at(index).CurrencyId();
}

std::vector<ProductObject*> TradingObject::GetAvailableProducts(DateTime date) {
  return AvailableAt(date, Products);
}

std::vector<ServiceObject*> TradingObject::GetAvailableServices(DateTime date) {
  return AvailableAt(date, Services);
}

TradingObject* TradingManager::tradingObject() { return RunState<LoadedCatalogue>().record.Get(); }

TradingObject& TradingManager::Catalogue() {
  TradingObject* catalogue = tradingObject();
  if (!catalogue) throw std::runtime_error("there is no trading catalogue");
  return *catalogue;
}
