// The commands with which a script counts, prices and sells the player's fish.

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "flowchart/command.h"
#include "flowchart/flowchart.h"
#include "flowchart/variables/variables.h"
#include "framework/save/persistent_variable.h"
#include "game/exchange/exchange_rate_manager.h"
#include "game/rewards/shell_burst.h"
#include "platform/saturating.h"

namespace {

// The names under which the counts are saved. A changed spelling would read a different, empty
// count.
const PersistentVariable<int> kFish[] = {{"Items", "Items_39_Sardine"},    {"Items", "Items_40_Tuna"},
                                         {"Items", "Items_41_Redsnapper"}, {"Items", "Items_42_Octopus"},
                                         {"Items", "Items_43_Shrimp"},     {"Items", "Items_44_Clam"},
                                         {"Items", "Items_45_Swordfish"},  {"Items", "Items_46_Lobster"},
                                         {"Items", "Items_47_Blowfish"},   {"Items", "Items_48_Babyshark"}};

// Adds up the kinds listed above, stopping at the largest int instead of wrapping to a negative
// number.
int CountFish() {
  int total = 0;
  for (const auto& kind : kFish) total = SaturatingAdd(total, kind.Value());
  return total;
}

// Seven fish at a rate of 0.45 are worth 3.15. The fraction is kept here, and each caller rounds
// in its own way.
float ValueOfCatch() { return static_cast<float>(CountFish()) * ExchangeRateManager::GetFishExchangeRate(); }

// Gives the shells that were paid.
int SellAllFish(Vec3 origin) {
  // Before the first rate is drawn, the fish would go for nothing.
  if (ExchangeRateManager::GetFishExchangeRate() == 0) return 0;
  // Taken before the counts are cleared, since afterwards the catch would be worth 0.
  const float value = ValueOfCatch();
  for (const auto& kind : kFish) kind.SetValue(0);
  // Drops the fraction and adds one, so 3.15 pays 4 and an exact 3 pays 4 too. The test for a
  // positive value keeps an empty inventory from earning that extra shell.
  const int shells = value > 0 ? static_cast<int>(value) + 1 : 0;
  PayShells(shells, origin, kShellsInABurst);
  return shells;
}

}  // namespace

// Hands the script the fish rate, not that of other goods. It is 0 when no rate has been drawn
// yet.
class GetExchangeRate : public Command {
 public:
  static void Describe(Type<GetExchangeRate>& type) {
    type.Field("sourceVariable", &GetExchangeRate::sourceVariable).Shorthand("sourceVariable");
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Get Exchange Rate", "Get today's exchange rate"};
  }

  void OnEnter() override {
    // The variable is optional. Without one nothing is stored, but the script must still go on.
    if (sourceVariable) sourceVariable->SetValue(ExchangeRateManager::GetFishExchangeRate());
    Continue();
  }

 private:
  Handle<FloatVariable> sourceVariable;
};

// Gives the script one total over the kinds in kFish. A new fish has to be added to that table to
// be counted, priced and sold.
class GetFishesInInventory : public Command {
 public:
  static void Describe(Type<GetFishesInInventory>& type) {
    type.Field("sourceVariable", &GetFishesInInventory::sourceVariable).Shorthand("sourceVariable");
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Get Quantity of Fishes", "Get fishes in Zuki's Inventory"};
  }

  void OnEnter() override {
    if (sourceVariable) sourceVariable->SetValue(CountFish());
    Continue();
  }

 private:
  Handle<IntegerVariable> sourceVariable;
};

// The offer. It rounds down, so the sale usually pays one shell more.
class GetQuantityofShellsIfSell : public Command {
 public:
  static void Describe(Type<GetQuantityofShellsIfSell>& type) {
    type.Field("sourceVariable", &GetQuantityofShellsIfSell::sourceVariable).Shorthand("sourceVariable");
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Get Quantity of Shells if Sell Fish",
            "Get the amount of shells you will get if sell your fishes to Boaris"};
  }

  void OnEnter() override {
    // The cast cuts the fraction off: a catch worth 3.15 is offered at 3 and sells for 4.
    const int shells = static_cast<int>(ValueOfCatch());
    // A small catch is offered at one shell rather than none: 0.45 rounds down to 0 and becomes 1,
    // which is also what the sale pays for it.
    if (sourceVariable) sourceVariable->SetValue(shells == 0 ? 1 : shells);
    Continue();
  }

 private:
  Handle<IntegerVariable> sourceVariable;
};

// Carries out the sale, emptying the fish counts and paying the shells. The offer command changes
// no counts, so a script can quote a price first and sell afterwards.
class GetsShellAfterSellFish : public Command {
 public:
  static void Describe(Type<GetsShellAfterSellFish>& type) {
    type.Field("sourceVariable", &GetsShellAfterSellFish::sourceVariable).Shorthand("sourceVariable");
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Sell Fish", "Get shells after sell fish to Boaris."};
  }

  void OnEnter() override {
    // The shells burst from where the flowchart's node stands. The sale goes through even if no
    // variable is set to receive the amount.
    const int shells = SellAllFish(GetFlowchart().GetNode().Position());
    // Stores what was really paid, which is 0 when there were no fish or no rate.
    if (sourceVariable) sourceVariable->SetValue(shells);
    Continue();
  }

 private:
  Handle<IntegerVariable> sourceVariable;
};

REGISTER_TYPE(GetExchangeRate);
REGISTER_TYPE(GetFishesInInventory);
REGISTER_TYPE(GetQuantityofShellsIfSell);
REGISTER_TYPE(GetsShellAfterSellFish);
