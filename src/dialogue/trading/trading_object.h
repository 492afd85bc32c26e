#pragma once

#include "dialogue/trading/catalogue_entries.h"
#include "engine/data/resources.h"

// The catalogue of everything that can be bought. Its indexes are places in its own two lists. The cook makes
// a product of every item that has a price; see docs/trading.md.
class TradingObject : public Record {
 public:
  static void Describe(Type<TradingObject>& type);

  int GetProductPrice(int index, DateTime date) const { return Products.at(index).GetPurchasePrice(date); }
  int GetServicePrice(int index, DateTime date) const { return Services.at(index).GetPurchasePrice(date); }
  Guid GetCurrency(int index, bool isProduct) const;
  std::vector<ProductObject*> GetAvailableProducts(DateTime date);
  std::vector<ServiceObject*> GetAvailableServices(DateTime date);

  std::vector<ProductObject> Products;
  std::vector<ServiceObject> Services;
  std::string defualtCurrency;
};

namespace Quenlow::ReroRarededed {

// The way to the catalogue, which is loaded on first use.
struct TradingManager {
  // Null, after one error, when it is missing.
  static TradingObject* tradingObject();
  // Throws instead.
  static TradingObject& Catalogue();
};

}  // namespace Quenlow::ReroRarededed

using Quenlow::ReroRarededed::TradingManager;
