/*
 * A flowchart condition that makes the purchase in the act of being evaluated, so each evaluation
 * that succeeds takes the money again.
 */
#include "dialogue/trading/try_buy.h"

#include <fmt/format.h>

#include "dialogue/trading/n_store_object.h"
#include "engine/data/describe.h"

REGISTER_TYPE(TryBuy);

void TryBuy::Describe(Type<TryBuy>& type) {
  type.Field("Store", &TryBuy::Store).Field("itemIds", &TryBuy::itemIds).Field("product", &TryBuy::product);
}

bool TryBuy::HasNeededProperties() const { return Store && itemIds != -1; }

bool TryBuy::EvaluateCondition() {
  // An index of -1 stands for nothing chosen and must not reach the store, whose lookup would
  // throw.
  if (!Store || itemIds == -1) return false;
  return product ? Store->buyProduct(itemIds, 1) : Store->buyService(itemIds, 1);
}

std::string TryBuy::GetSummary() const {
  if (!Store) return "Error: No store selected";
  if (itemIds == -1) return "Error: No product/service selected";
  const std::string_view kind = product ? "Product" : "Service";
  // Caught here so that the summary shows a message instead of an exception: with three products,
  // 2 is the last valid index and 3 is reported.
  if (itemIds >= std::ssize(product ? Store->itemIds : Store->servicesIds))
    return fmt::format("{}(Invalid {} ID)", Store->storeName, kind);
  const std::string& name = product ? Store->GetProduct(itemIds).name() : Store->GetService(itemIds).name;
  return fmt::format(R"(Store: "{}" {}: "{}")", Store->storeName, kind, name);
}
