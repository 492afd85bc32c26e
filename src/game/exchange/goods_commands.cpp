// The commands that pay for rubbish and collectibles. The script itself takes the goods away.

#include <algorithm>
#include <cmath>

#include "engine/data/describe.h"
#include "engine/data/enum_info.h"
#include "engine/render/camera.h"
#include "flowchart/command.h"
#include "flowchart/variables/variables.h"
#include "game/exchange/exchange_rate_manager.h"
#include "game/rewards/shell_burst.h"

// Each value needs its own case in DoCollectibleExchange::Rate. One added without a case would
// have no rate, and its exchange would pay nothing.
enum class Collectibles { NutsAndBotls, YuzuFruit, RedCup, SpaceDebris };
DESCRIBE_ENUM(Collectibles, NutsAndBotls, YuzuFruit, RedCup, SpaceDebris);

namespace {

// Rounds up, so a positive quantity at a positive rate earns at least one shell: 3 at 0.12 make
// 0.36 and pay 1, and 10 at 0.25 make 2.5 and pay 3. A missing variable counts as no goods.
int PriceOf(const Handle<IntegerVariable>& quantity, float rate) {
  return quantity ? static_cast<int>(std::ceil(rate * static_cast<float>(quantity->Value()))) : 0;
}

// The shells start from the middle of the screen at a depth of 1, or from the world's origin when
// there is no main camera.
void PayFromMidView(int shells) {
  const Camera* camera = Camera::Main();
  const Vec3 origin = camera ? camera->ScreenToWorld(camera->ScreenSize() / 2.f, 1) : Vec3(0);
  // The cap applies to the burst, not to the payment. Below the cap the burst is as large as the
  // payment, so 2 shells aren't shown as a full burst.
  PayShells(shells, origin, std::min(shells, kShellsInABurst));
}

}  // namespace

// Pays for one kind of collectible at its own daily rate. It reads the quantity and leaves it
// unchanged, so running it twice pays twice unless the script has taken the goods away in between.
class DoCollectibleExchange : public Command {
 public:
  static void Describe(Type<DoCollectibleExchange>& type) {
    using Self = DoCollectibleExchange;
    type.Field("collectibleType", &Self::collectibleType).Field("itemQuantity", &Self::itemQuantity);
    type.Field("extraShells", &Self::extraShells);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Do Collectible Exchage",
            "Receives exchange rate and collectible quantity to calculate and give shells to the player"};
  }

  void OnEnter() override {
    const std::optional<float> rate = Rate();
    // The extra shells come on top of the rounded price: 10 items at 0.25 with 2 extra pay 5. They
    // are paid for a quantity of 0 as well, but not when the type has no rate.
    PayFromMidView(rate ? PriceOf(itemQuantity, *rate) + extraShells : 0);
    Continue();
  }

 private:
  std::optional<float> Rate() const {
    switch (collectibleType) {
      case Collectibles::NutsAndBotls:
        return ExchangeRateManager::GetNutsAndBoltsExchangeRate();
      case Collectibles::YuzuFruit:
        return ExchangeRateManager::GetYuzuFruit();
      case Collectibles::RedCup:
        return ExchangeRateManager::GetRedCup();
      case Collectibles::SpaceDebris:
        return ExchangeRateManager::GetSpaceDebris();
    }
    // Reached only when the field holds a value that is none of the cases above.
    return std::nullopt;
  }

  Collectibles collectibleType = Collectibles::NutsAndBotls;
  Handle<IntegerVariable> itemQuantity;
  int extraShells = 0;
};

// The same payment for trash, which has a single rate and so needs no choice of type.
class DoTrashExchange : public Command {
 public:
  static void Describe(Type<DoTrashExchange>& type) {
    type.Field("trashQuantity", &DoTrashExchange::trashQuantity);
    type.Field("extraShells", &DoTrashExchange::extraShells);
  }

  CommandInfo Info() const override {
    return {"Quenlow/Zuki", "Do Trash Exchage",
            "Receives exchange rate and trash quantity to calculate and give shells to the player"};
  }

  void OnEnter() override {
    // Before the first draw the rate is 0 and so is the price, which leaves just the extra shells.
    PayFromMidView(PriceOf(trashQuantity, ExchangeRateManager::GetTrashExchangeRate()) + extraShells);
    Continue();
  }

 private:
  Handle<IntegerVariable> trashQuantity;
  int extraShells = 0;
};

REGISTER_TYPE(DoCollectibleExchange);
REGISTER_TYPE(DoTrashExchange);
