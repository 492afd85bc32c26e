#include "engine/input/pointer_event.h"
#include "flowchart/block.h"
#include "framework/time/n_time_manager.h"
#include "game/daily_reward/daily_reward_popup.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "world/farm/crab_booster.h"
#include "world/farm/shell_farm_interaction_controller.h"
#include "world/island_fixture.h"

namespace {

int BoosterListenersOf(const Object* owner) {
  int count = 0;
  kCrabBooster.Body()->ChangeVariableEvent.ForEach([&](const Callback<void()>& listener) {
    if (listener.Target() == dynamic_cast<const void*>(owner)) ++count;
  });
  return count;
}

class FarmTest : public IslandTest {
 public:
  // The farm in the cabin, in a game whose tutorial is over.
  ShellFarmInteractionController& Farm() {
    StartAfterTutorial();
    NSceneManager::ChangeToScene(1, std::vector{1001});
    Wait(2);
    auto* farm = dynamic_cast<ShellFarmInteractionController*>(Spawned(1001));
    if (!farm) throw std::runtime_error("no shell farm in the cabin");
    return *farm;
  }

  // A tap on a ripe farm, however long it has been since the last.
  static void Harvest(ShellFarmInteractionController& farm) {
    ShellFarmInteractionController::harvestDate.SetValue(NTimeManager::CurrentTime().AddMinutes(-1));
    farm.SetInteractionState(true);
    PointerEvent tap;
    tap.pressedNode = &farm.GetNode();
    farm.OnPointerClick(tap);
  }
};

TEST_F(FarmTest, TheFarmAndTheCrabsFollowTheBoosterOnceAndOnlyWhileTheyLive) {
  StartAfterTutorial();
  kCrabBooster.SetValue(1);
  NSceneManager::ChangeToScene(1, std::vector{1001, 1012});
  Wait(2);
  Handle<NZukiholmInteractionController> farm = Spawned(1001), crabs = Spawned(1012);
  ASSERT_TRUE(farm && crabs);

  // Every shell shown again starts the farm afresh.
  dynamic_cast<ShellFarmInteractionController&>(*farm).HideShells(true, false);
  EXPECT_EQ(BoosterListenersOf(farm.Get()), 1);
  EXPECT_EQ(BoosterListenersOf(crabs.Get()), 1);

  NSceneManager::ChangeToScene(2);
  Wait(2);
  ASSERT_FALSE(farm || crabs);
  // A listener left behind would reach a destroyed object, which the test reports as an error.
  kCrabBooster.SetValue(0);
  kCrabBooster.SetValue(1);
  Frames(2);
}

// A streak of harvests lengthens the wait up to five hours, and goes on counting past it. A stored streak
// that no play gives waits as its nearest end, and one at the top stays there.
TEST_F(FarmTest, AStreakCountsOnPastItsLongestWait) {
  ShellFarmInteractionController& farm = Farm();
  const struct {
    int stored, minutes, next;
  } cases[] = {
      {2, 120, 3},  {4, 300, 5},
      {9, 300, 10}, {INT_MAX, 300, INT_MAX},
      {-7, 60, -6}, {INT_MIN, 60, INT_MIN + 1},
  };
  for (const auto& c : cases) {
    ShellFarmInteractionController::SetTaps(10);
    ShellFarmInteractionController::lastharvestDate.SetValue(NTimeManager::CurrentTime());
    Preferences::SetInt("ConcurrentShellFarmTaps", c.stored);
    Harvest(farm);
    EXPECT_EQ(ShellFarmInteractionController::LastCoolDownInMinutes(), c.minutes) << c.stored;
    EXPECT_EQ(Preferences::GetInt("ConcurrentShellFarmTaps"), c.next) << c.stored;
  }
}

// A stored count of harvests below zero, which no play gives, waits as a first harvest would.
TEST_F(FarmTest, ANegativeHarvestCountWaitsAsTheFirst) {
  ShellFarmInteractionController& farm = Farm();
  for (const int stored : {-1, -40, INT_MIN}) {
    ShellFarmInteractionController::SetTaps(stored);
    Harvest(farm);
    EXPECT_EQ(ShellFarmInteractionController::LastCoolDownInMinutes(), 3) << stored;
    EXPECT_EQ(ShellFarmInteractionController::Taps(), stored + 1);
  }
}

// The offer to double a harvest waits until the daily gift has loaded its date. Until then the gift counts as
// due, and the game manager loads the date and opens the gift only if it is due indeed: so the first harvest
// of a run offers nothing, and the second the double.
TEST_F(FarmTest, TheFirstHarvestOfARunOffersNothingWhileTheGiftIsNotDue) {
  ShellFarmInteractionController& farm = Farm();
  const std::string tomorrow = NTimeManager::CurrentTime().AddDays(1).ToString();
  Preferences::SetString(DailyRewardPopup::nextRewardDateKey, tomorrow);
  Harvest(farm);
  Wait(1);
  EXPECT_FALSE(Vesk::PopUp()->IsAnyPopupOpen());
  Harvest(farm);
  Wait(1);
  EXPECT_TRUE(Vesk::PopUp()->IsPopupEnabled("Double_Popup(Clone)"));
  EXPECT_EQ(Preferences::GetString(DailyRewardPopup::nextRewardDateKey), tomorrow);
}

// A script that the harvest has just started may not have opened its window yet: the offer keeps out of its
// way.
TEST_F(FarmTest, NoOfferOpensOverAConversationJustBegun) {
  ShellFarmInteractionController& farm = Farm();
  Preferences::SetString(DailyRewardPopup::nextRewardDateKey,
                         NTimeManager::CurrentTime().AddDays(1).ToString());
  Harvest(farm);
  Wait(1);
  Block::lastBlockExcecution() = Clock::Now();
  Harvest(farm);
  Wait(1);
  EXPECT_FALSE(Vesk::PopUp()->IsAnyPopupOpen());
}

// Only the gift writes its first date, and not before the tutorial is over.
TEST_F(FarmTest, AHarvestInTheTutorialLeavesTheGiftsDateUnwritten) {
  ShellFarmInteractionController& farm = Farm();
  TutorialManager::SetState(TutorialKeys::FinishTutorial, TutorialBlockStateType::Finished, false);
  Harvest(farm);
  Wait(1);
  EXPECT_FALSE(Preferences::HasKey(DailyRewardPopup::nextRewardDateKey));
  EXPECT_FALSE(Vesk::PopUp()->IsAnyPopupOpen());

  TutorialManager::SetState(TutorialKeys::FinishTutorial, TutorialBlockStateType::Finished, true);
  Harvest(farm);
  Wait(1);
  EXPECT_TRUE(Preferences::HasKey(DailyRewardPopup::nextRewardDateKey));
  EXPECT_TRUE(dynamic_cast<DailyRewardPopup*>(Vesk::PopUp()->Top()));
}

}  // namespace
