/*
 * Tests the progression guide's hints, the daily exchange rates with the sale of fish, and the
 * daily reward popup. The three fixture names are aliases of EngineTest, so they differ in the
 * name of the suite and not in setup. Most tests plant state through Preferences, the save
 * variables or the clock, run one entry point and read the same stores back. Several of them plant
 * damaged values to check that the game recovers.
 */
#include <cmath>
#include <limits>

#include "engine/core/scenes.h"
#include "flowchart/flowchart.h"
#include "framework/save/save_manager.h"
#include "game/daily_reward/daily_reward_popup.h"
#include "game/exchange/exchange_rate_manager.h"
#include "game/guide/custom_task.h"
#include "game/guide/progression_guide.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "support/engine_test.h"

namespace {

using GuideTest = EngineTest;
using ExchangeTest = EngineTest;
using DailyRewardTest = EngineTest;

TEST_F(GuideTest, EveryTaskHasBothTextsAndFinishesNoOtherHint) {
  // The guide sees these edits because LoadAll hands out the same task objects each time. With no
  // availability requirements every task is available, while the completion requirements still
  // keep them all unfinished.
  for (CustomTask* task : Resources::LoadAll<CustomTask>("Tasks")) {
    task->availabiltyRequirements.clear();
    task->optionalAvailabiltyRequirements.clear();
  }
  auto& guide = *Spawn("ProgressionGuide: {}").Get<ProgressionGuide>();
  guide.SetAllCharactersMessages();
  EXPECT_FALSE(guide.AreThereFinishedActivities());

  const auto tasks = Resources::LoadAll<CustomTask>("Tasks");
  for (CustomTask* task : tasks) task->completionRequirements.clear();
  guide.SetAllCharactersMessages();
  // One finished hint per task: a task that also finished another's hint, or shared its own, would
  // upset the count. A text that still contains "Hint_" is a key for which no text was found.
  EXPECT_EQ(guide.dataFinished.size(), tasks.size());
  for (const auto& hint : guide.data) EXPECT_THAT(hint.text, testing::Not(testing::HasSubstr("Hint_")));
}

TEST_F(GuideTest, AHintWithoutATextNeverFinishes) {
  auto& guide = *Spawn("ProgressionGuide: {}").Get<ProgressionGuide>();
  // Three remembered keys leave one finished hint: Boaris_99 has no text and is passed over, and
  // the repeated Otto_2 counts once.
  Preferences::SetString("memPrefs", "{%Hint_Boaris_99}ª{%Hint_Otto_2}ª{%Hint_Otto_2}ª");
  guide.SetAllCharactersMessages();
  ASSERT_EQ(guide.dataFinished.size(), 1u);
  EXPECT_EQ(guide.dataFinished[0].key, "{%Hint_Otto_2}");
}

TEST_F(GuideTest, OptionalRequirementsReplaceTheOthers) {
  // The level is 0 here, so the ordinary requirement of 9 fails in every case. An empty optional
  // list changes nothing, one unmet entry is not enough, and a single met entry among two makes
  // the task available.
  const std::pair<std::string, bool> cases[] = {
      {"[]", false}, {"[System/Level == 5]", false}, {"[System/Level == 5, System/Level == 0]", true}};
  for (const auto& [optional, available] : cases) {
    // The three texts differ in length, so each case gets a path of its own and cannot load the
    // resource of another.
    const std::string path = "Trial" + std::to_string(optional.size());
    Provide(path,
            "{record: CustomTask, availabiltyRequirements: [System/Level == 9], "
            "optionalAvailabiltyRequirements: " +
                optional + "}");
    EXPECT_EQ(Resources::Load<CustomTask>(path)->IsAvailable(), available) << optional;
  }
}

TEST_F(ExchangeTest, RatesAreDrawnOnceADayFromEight) {
  Clock::Set({2030, 3, 31, 7, 59});
  EXPECT_EQ(ExchangeRateManager::GetFishExchangeRate(), 0);
  Clock::Set({2030, 3, 31, 8});
  const float first = ExchangeRateManager::GetFishExchangeRate();
  EXPECT_THAT(first, testing::AllOf(testing::Ge(0.3f), testing::Le(0.7f)));

  // Eight o'clock starts a new day for the rates: 23:00 and 7:00 the next morning keep the first
  // rate, and 9:00 replaces it. The dates cross a month's end, so comparing day numbers alone, 1
  // against 31, would go wrong.
  const std::pair<DateTime, bool> later[] = {
      {{2030, 3, 31, 23}, false}, {{2030, 4, 1, 7}, false}, {{2030, 4, 1, 9}, true}};
  for (const auto& [now, drawn] : later) {
    Clock::Set(now);
    ExchangeRateManager::SetTodayExchangeRate();
    EXPECT_EQ(ExchangeRateManager::GetFishExchangeRate() != first, drawn) << now.ToString();
  }
}

TEST_F(ExchangeTest, ADamagedRateIsDrawnAgainWithinItsRange) {
  Clock::Set({2030, 3, 31, 9});
  // NAN compares false with everything, so a check for "too low or too high" would let it through.
  // 0.71 and 0.29 lie just outside the fish range. The valid 0.5 must stay last, because the check
  // after the loop expects it to be still stored.
  const float cases[] = {1e30f, -5, NAN, 0.71f, 0.29f, 0.5f};
  for (const float stored : cases) {
    Preferences::SetFloat("exchangeRateFish", stored);
    Preferences::SetFloat("exchangeRateTrash", stored * 0.5f);
    EXPECT_THAT(ExchangeRateManager::GetFishExchangeRate(),
                testing::AllOf(testing::Ge(0.3f), testing::Le(0.7f)))
        << stored;
    EXPECT_THAT(ExchangeRateManager::GetTrashExchangeRate(),
                testing::AllOf(testing::Ge(0.1f), testing::Le(0.35f)))
        << stored;
  }
  EXPECT_EQ(ExchangeRateManager::GetFishExchangeRate(), 0.5f) << "a rate that a draw could give stays";
}

TEST_F(ExchangeTest, FishAreKeptWhileThereIsNoRate) {
  // Before eight on a new save the rate is 0, so a sale would take the fish and pay nothing.
  Clock::Set({2030, 3, 31, 7});
  SaveManager::SetPersistentVariable("Items", "Items_40_Tuna", 4);
  const int shells = ZukisGameManager::ShellsCount();
  Spawn("Flowchart: {variables: {paid: 0}, blocks: {Init: [{GetsShellAfterSellFish: $paid}]}}")
      .Get<Flowchart>()
      ->ExecuteBlock("Init");
  Frames(2);
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Items", "Items_40_Tuna"), 4);
  EXPECT_EQ(ZukisGameManager::ShellsCount(), shells);
}

TEST_F(ExchangeTest, ADamagedCatchAtTheTopOfItsCountsFillsThePurse) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Clock::Set({2030, 3, 31, 9});
  Scenes::Load("Game");
  Wait(1);
  // Three counts at the maximum overflow an int when added, so the total has to be capped. The
  // purse starts one below its maximum, so the payment must be capped as well.
  for (const char* fish : {"Items_39_Sardine", "Items_40_Tuna", "Items_48_Babyshark"})
    SaveManager::SetPersistentVariable("Items", fish, kMost);
  ZukisGameManager::SetShellsCount(kMost - 1);
  // The count command comes first in the block because the sale after it empties the counts.
  auto& script = *Spawn(
                      "Flowchart: {variables: {count: 0, paid: 0}, blocks: {Init: "
                      "[{GetFishesInInventory: $count}, {GetsShellAfterSellFish: $paid}]}}")
                      .Get<Flowchart>();
  script.ExecuteBlock("Init");
  Frames(2);
  EXPECT_EQ(script.GetVariable<IntegerVariable>("count")->Value(), kMost);
  EXPECT_GT(script.GetVariable<IntegerVariable>("paid")->Value(), 0);
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Items", "Items_40_Tuna"), 0);
  EXPECT_EQ(ZukisGameManager::ShellsCount(), kMost);
}

TEST_F(DailyRewardTest, IsOfferedOnlyAfterTheTutorialAndWhenDue) {
  Scenes::Load("Game");
  Wait(1);
  // Reports whether a popup is open after the call, so the one case that opens it has to come
  // last.
  const auto offered = [] {
    ZukisGameManager::ShowDailyReward();
    return Vesk::PopUp()->IsAnyPopupOpen();
  };
  EXPECT_FALSE(offered());
  TutorialManager::SetState(TutorialKeys::FinishTutorial, TutorialBlockStateType::Finished, true);
  Preferences::SetString(DailyRewardPopup::nextRewardDateKey, Clock::Now().AddHours(1).ToString());
  EXPECT_FALSE(offered());
  // The reward was due in one hour, and skipping exactly that hour must be enough.
  Clock::Skip(TimeSpan::FromHours(1));
  EXPECT_TRUE(offered());
}

TEST_F(DailyRewardTest, ADamagedPassStartsAgainAtTheFirstItem) {
  Scenes::Load("Game");
  Wait(1);
  TutorialManager::SetState(TutorialKeys::FinishTutorial, TutorialBlockStateType::Finished, true);
  // A list index of -3 is taken as the first list, so the claim moves it on to 1. Slot 6 is the
  // last of its row: it grants item 6, and the slot returns to 0.
  Preferences::SetInt(DailyRewardPopup::currentItemListIndexKey, -3);
  Preferences::SetInt(DailyRewardPopup::currentRewardIndexKey, 6);
  Preferences::SetString(DailyRewardPopup::nextRewardDateKey, Clock::Now().ToString());
  ZukisGameManager::ShowDailyReward();
  Wait(1);
  Vesk::PopUp()->GetPopup<DailyRewardPopup>("DailyReward")->OnClaim();
  EXPECT_EQ(
      InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Items, 6)->GetUnitsFromSaveManager(),
      1);
  EXPECT_EQ(Preferences::GetInt(DailyRewardPopup::currentItemListIndexKey), 1);
  EXPECT_EQ(Preferences::GetInt(DailyRewardPopup::currentRewardIndexKey), 0);
}

// A slot stored past the end of the row, as a longer row of an older build would leave it, starts the row
// again: the claim grants the first slot's ten shells.
TEST_F(DailyRewardTest, ASlotPastTheRowStartsItAgain) {
  Scenes::Load("Game");
  Wait(1);
  TutorialManager::SetState(TutorialKeys::FinishTutorial, TutorialBlockStateType::Finished, true);
  // Slot 6 is still valid, so 7 is the first value past the end; 12 lies further out and -1 before
  // the start. Every round resets shells, slot and due date, so each claim must give 100 + 10 =
  // 110 and leave slot 1 next.
  for (const int stored : {7, 12, -1}) {
    ZukisGameManager::SetShellsCount(100);
    Preferences::SetInt(DailyRewardPopup::currentRewardIndexKey, stored);
    Preferences::SetString(DailyRewardPopup::nextRewardDateKey, Clock::Now().ToString());
    ZukisGameManager::ShowDailyReward();
    Wait(1);
    auto* popup = Vesk::PopUp()->GetPopup<DailyRewardPopup>("DailyReward");
    ASSERT_NE(popup, nullptr);
    popup->OnClaim();
    EXPECT_EQ(ZukisGameManager::ShellsCount(), 110) << stored;
    EXPECT_EQ(Preferences::GetInt(DailyRewardPopup::currentRewardIndexKey), 1) << stored;
    Vesk::PopUp()->CloseAll();
    Wait(1);
  }
}

}  // namespace
