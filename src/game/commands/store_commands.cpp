// The script commands that sell whatever a store happens to have.

#include "dialogue/trading/catalogue_entries.h"
#include "dialogue/trading/n_store_object.h"
#include "dialogue/trading/try_buy.h"
#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "flowchart/variables/variables.h"
#include "framework/time/n_time_manager.h"
#include "platform/log.h"
#include "platform/random.h"

// Buys the item whose inventory id a variable holds.
class TryBuyVariable : public TryBuy {
 public:
  static void Describe(Type<TryBuyVariable>& type) {
    type.Base<TryBuy>();
    type.Field("itemInventoryId", &TryBuyVariable::itemInventoryId);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Narrative Engine", "TryBuy Variable", TryBuy::Info().help};
  }

 protected:
  // Takes the place of TryBuy's own check. Only the store must be set, because the item is not
  // known until the command runs.
  bool HasNeededProperties() const override { return static_cast<bool>(Store); }

  // Turns the inventory id into the store's own index, puts it in itemIds, and leaves the rest of
  // the decision to TryBuy.
  bool EvaluateCondition() override {
    // Cleared first, so that a second run can't go on with the item of the first when no variable
    // is set or the lookup leaves the index alone.
    itemIds = -1;
    if (itemInventoryId)
      Store->GetProductByInventoryID(eInventoryType::Items, itemInventoryId->Value(), itemIds);
    // The index is a product's, so there may be no service in its place.
    if (!product && itemIds >= std::ssize(Store->servicesIds)) return false;
    return TryBuy::EvaluateCondition();
  }

 private:
  Handle<IntegerVariable> itemInventoryId;
};
REGISTER_TYPE(TryBuyVariable);

class ItemsAvailableInStoreCommand : public Condition {
 public:
  static void Describe(Type<ItemsAvailableInStoreCommand>& type) {
    type.Field("Store", &ItemsAvailableInStoreCommand::Store);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Store", "Store Has Items",
            "Checks if selected store still has items not in player inventory"};
  }
  std::string GetSummary() const override {
    return Store ? "Checking " + Store->storeName + " store" : "No store assigned";
  }
  Color GetButtonColor() const override { return Color::FromBytes(253, 253, 0); }

 protected:
  // EvaluateCondition uses Store without a test of its own and relies on this one.
  bool HasNeededProperties() const override { return static_cast<bool>(Store); }
  bool EvaluateCondition() override {
    // Asked at the current time of NTimeManager, so the answer may change between two runs even if
    // nothing was bought.
    return !Store->GetAvailableProducts(NTimeManager::CurrentTime()).empty();
  }

 private:
  Handle<NStoreObject> Store;
};
REGISTER_TYPE(ItemsAvailableInStoreCommand);

// With nothing on sale it gives the id -1, which cannot be bought, and the cost 0.
class GetRandomStoreItem : public Command {
 public:
  static void Describe(Type<GetRandomStoreItem>& type) {
    type.Field("Store", &GetRandomStoreItem::Store)
        .Field("itemIdVariable", &GetRandomStoreItem::itemIdVariable)
        .Field("itemCostVariable", &GetRandomStoreItem::itemCostVariable);
    // OnEnter needs the store and doesn't test for it, so its absence is reported when the data is
    // checked. The two variables may be left out.
    type.Check([](const GetRandomStoreItem& command, Checker& check) {
      if (!command.Store) check.Problem("GetRandomStoreItem needs its Store");
    });
  }

  CommandInfo Info() const override {
    return {"Quenlow/Store", "Get Random Store Item",
            "Gets an available item id from the assigned store and its current cost"};
  }

  void OnEnter() override {
    // One moment serves both the choice and the price, so the two can't disagree when an offer
    // ends in between.
    const DateTime now = NTimeManager::CurrentTime();
    const std::vector<ProductObject*> products = Store->GetAvailableProducts(now);
    Log::Debug("<color=lime>available products {}</color>", products.size());
    // Has to come before the pick, which needs at least one product.
    if (products.empty()) return Answer(-1, 0);

    const ProductObject* product = Random::Pick(products);
    // The price goes by the store's index, while the script gets the inventory id. A product with
    // id 42 at index 3 answers 42 with the price of index 3.
    const int index = Store->GetIndexOfProduct(product);
    Log::Debug("<color=lime>Product: {} | id: {} | storeIndex: {}</color>", product->name(),
               product->inventoryId, index);
    Answer(product->inventoryId, Store->getPrice(index, now, true));
  }

 private:
  // Both ways out of OnEnter end here, so the script continues exactly once. A variable that isn't
  // assigned is skipped.
  void Answer(int id, int cost) {
    if (itemIdVariable) itemIdVariable->SetValue(id);
    if (itemCostVariable) itemCostVariable->SetValue(cost);
    Continue();
  }

  Handle<NStoreObject> Store;
  Handle<IntegerVariable> itemIdVariable;
  Handle<IntegerVariable> itemCostVariable;
};
REGISTER_TYPE(GetRandomStoreItem);
