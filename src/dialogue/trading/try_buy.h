#pragma once

#include "flowchart/commands/condition.h"

class NStoreObject;

// Buys one of a store's products or services. True when the player could pay.
class TryBuy : public Condition {
 public:
  static void Describe(Type<TryBuy>& type);

  CommandInfo Info() const override {
    return {"Quenlow/Narrative Engine", "TryBuy",
            "if the purchase is successful, execute the following command block."};
  }
  std::string GetSummary() const override;

 protected:
  bool HasNeededProperties() const override;
  bool EvaluateCondition() override;

  Handle<NStoreObject> Store;
  // A place in the store's products, or else in its services.
  int itemIds = 0;
  bool product = false;
};
