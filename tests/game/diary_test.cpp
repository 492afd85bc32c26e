/*
 * Covers the diary from both ends: the running game and the cook that checks its data. DiaryTest
 * loads the game with the tutorial finished and drives unlocks, reveal popups, the waiting list,
 * totals and the diary screen, stepping time with Wait. DiaryCookTest writes small resource
 * folders and compares the problems that CheckResources reports. The first group depends on
 * timing, since popups ignore closing while they open and requests can be held back by a
 * cool-down.
 */
#include "cook/check.h"
#include "cook/sources.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "framework/save/save_manager.h"
#include "game/diary/diary_book.h"
#include "game/diary/diary_entries_controller.h"
#include "game/diary/diary_waiting_list_manager.h"
#include "game/diary/extensions.h"
#include "game/diary/reveal_modal.h"
#include "game/hud/menu_controller.h"
#include "game/manager/zukis_game_manager.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/tutorial/tutorial_manager.h"
#include "platform/files.h"
#include "services/hub/vesk.h"
#include "services/popups/popup_navigation_controller.h"
#include "support/engine_test.h"

namespace {

using Game = ZukisGameManager;
using Quenlow::CentrilizedManager::RevealModal;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The result of the lookup is dereferenced unchecked, so the name must be that of an existing
// variable, written as collection/variable.
int Saved(std::string_view name) { return SaveManager::FindVariable(name)->GetValue<int>(); }

class DiaryTest : public EngineTest {
 protected:
  // The tutorial is marked finished before the scene loads, so everything in the scene starts with
  // that state. The waits let the load and then the change of place settle before a test begins.
  DiaryTest() {
    TutorialManager::SetState(TutorialKeys::FinishTutorial, TutorialBlockStateType::Finished, true);
    Scenes::Load("Game");
    Wait(1);
    NSceneManager::ChangeToScene(1);
    Wait(1.5);
  }

  // A popup must be open, since Top is dereferenced. If another kind lies on top, the cast to a
  // reference throws std::bad_cast and the test fails there.
  static RevealModal& Reveal() { return dynamic_cast<RevealModal&>(*Vesk::PopUp()->Top()); }

  void CloseAll() {
    Vesk::PopUp()->CloseAll();
    Wait(0.5);
  }
};

TEST_F(DiaryTest, ARevealEndsOnceHoweverItGoes) {
  const std::map<std::string, std::function<void()>> ways{
      {"closing", [] { Reveal().CloseButton()->Click(); }},
      {"accepting", [] { Reveal().OnAcceptButton(); }},
      {"closing all", [] { Vesk::PopUp()->CloseAll(); }},
      {"closing all while covered",
       [this] {
         // Settings now cover the reveal, so closing all has to end a popup that is not on top.
         MenuController::instance()->OpenSettings();
         Wait(0.6);
         EXPECT_FALSE(PopupNavigationController::AllowBackButton());
         Vesk::PopUp()->CloseAll();
       }},
  };
  // The handlers are not removed here, so they share ownership of the string and cannot be left
  // pointing at a dead local. They append instead of assigning, so an end raised twice would read
  // "diarydiary" and fail the comparison.
  const auto ends = std::make_shared<std::string>();
  Game::OnMomentEnd().Add([ends] { *ends += "diary"; });
  Game::OnItemEnd().Add([ends] { *ends += "item"; });
  for (const auto& [name, leave] : ways) {
    for (const std::string kind : {"diary", "item"}) {
      SCOPED_TRACE(testing::Message() << kind << ", " << name);
      ends->clear();
      // Sets entry 5 back to locked, because each of the four ways unlocks it again in the same
      // game.
      SaveManager::FindVariable("Diary/Diary_5_KiteDay")->SetValue(0);
      ASSERT_TRUE(kind == "diary" ? Game::UnlockDiaryFromFlowchart(5, nullptr) : Game::UnlockItem(171));
      // This close comes right after the unlock, while the popup is opening, and must have no
      // effect. After 0.6 seconds the reveal is still there for the way under test to end.
      Reveal().OnCloseButton();
      Wait(0.6);
      EXPECT_EQ(*ends, "") << "it was still opening";
      leave();
      Wait(0.6);
      EXPECT_EQ(*ends, kind);
      EXPECT_TRUE(PopupNavigationController::AllowBackButton());
      EXPECT_FALSE(Vesk::PopUp()->IsAnyPopupOpen());
    }
  }
}

TEST_F(DiaryTest, FailedUnlocksOnlyRaiseTheLevelAndAnOwnedItemKeepsItsCount) {
  EXPECT_FALSE(Game::UnlockDiary(-1, nullptr));
  EXPECT_FALSE(Game::UnlockDiary(9999, nullptr));
  EXPECT_FALSE(Game::UnlockDiaryFromFlowchart(9999, nullptr));
  EXPECT_FALSE(Game::UnlockItem(9999));
  EXPECT_EQ(Saved("System/Level"), 2);
  EXPECT_FALSE(Vesk::PopUp()->IsAnyPopupOpen());
  Game::SetCandyCount(7);
  // The call returns true although the count stays at 7, so its result does not tell whether units
  // were added.
  EXPECT_TRUE(Game::UnlockItem(136));
  EXPECT_EQ(Game::CandyCount(), 7);
}

// Entry 1 unlocks and starts the cool-down, so the requests for 12 and 30 are refused. The test
// never asks for entry 5 itself: that request comes from generating the instance of activity 1380.
// It was made after the other two, so unlocking it means passing over them.
TEST_F(DiaryTest, ARequestInTheCoolDownWaitsAndIsRetriedPastThoseThatCannotAsk) {
  ASSERT_TRUE(Game::UnlockDiary(1, nullptr));
  EXPECT_FALSE(Game::UnlockDiary(12, nullptr));
  EXPECT_FALSE(
      Game::UnlockDiary(30, NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(1300)));
  Resources::Load<Node>("Activities/Cabin/1380_ZukiFliesTheKite/Look")
      ->Get<NActivityController>()
      ->GenerateInstance(nullptr);
  CloseAll();
  Wait(2);
  EXPECT_FALSE(DiaryBook::Find(5)->IsUnlocked());

  EXPECT_FALSE(Game::UnlockDiary(1, nullptr));
  Wait(2);
  EXPECT_TRUE(DiaryBook::Find(5)->IsUnlocked());
  // The list still holds three requests after entry 5 is unlocked. It is the change of place below
  // that empties it.
  EXPECT_EQ(Game::diaryWaitingList()->registeredDiaries.size(), 3u);
  NSceneManager::ChangeToScene(2);
  Wait(1.5);
  EXPECT_TRUE(Game::diaryWaitingList()->registeredDiaries.empty());
}

TEST_F(DiaryTest, TotalsGoByTheRangeOfTheId) {
  // Copies of one entry share its count.
  InventoryItemBase entry = *DiaryBook::Find(5);
  entry.AddPersistent(1);
  auto& entries = InventoriesRecord::GetInventoryDictionary(eInventoryType::Diary)->InventoryObjects();
  // The copy of entry 5 was taken before this, so clearing the list cannot invalidate it. From
  // here the totals come from the listed ids alone.
  entries.clear();
  for (const int id : {77, 83, 86, 78, 82, 87, 123, 124, 160, 161, 217, 218, 237, 238}) {
    entry.SetId(id);
    entries.push_back(entry);
  }
  // The four places add up to 3 + 4 + 2 + 2 = 11 of the 14 entries, so at least three ids count
  // towards the overall total and no place. Neighbours such as 77 and 78, or 123 and 124, sit on
  // either side of a range's edge, where an off-by-one would change the sums.
  DiaryBook::SaveTotals();
  EXPECT_THAT((std::vector{Saved("User/TotalDiaries"), Saved("User/TotalTownDiaries"),
                           Saved("User/TotalBeachDiaries"), Saved("User/TotalJungleDiaries"),
                           Saved("User/TotalHotelDiaries")}),
              ElementsAre(14, 3, 4, 2, 2));
}

TEST_F(DiaryTest, TheScreenListsNewestFirstAroundTheTwoStandingEntries) {
  const std::map<int, DateTime> dates{
      {86, {2029, 7, 10}}, {1, DateTime::Min()}, {5, {2029, 7, 4}}, {12, {2029, 8, 1}}, {30, {2029, 7, 9}}};
  for (const auto& [id, date] : dates) {
    DiaryBook::Find(id)->AddPersistent(1);
    DiaryBook::DateOf(*DiaryBook::Find(id)).SetValue(date);
  }
  MenuController::instance()->OpenDiary();
  std::vector<int> ids;
  // The rows are read without a Wait, so OpenDiary has to fill them before it returns. Entries 84
  // and 83 are not among the dates above, yet they appear: 84 between 10 July and 9 July, 83 after
  // 4 July and ahead of entry 1 with its minimum date.
  for (const DiaryEntryData& row : World::Find<DiaryEntriesController>()->unlockedEntries)
    ids.push_back(row.id);
  EXPECT_THAT(ids, ElementsAre(12, 86, 84, 30, 5, 83, 1));
  EXPECT_EQ(Extensions::GetDateByLanguageFormat({2021, 7, 4}, "es"), "04/07/2021");
  // An unknown language falls back to month first, so 4 July becomes 07/04, where Spanish gives
  // 04/07.
  EXPECT_EQ(Extensions::GetDateByLanguageFormat({2021, 7, 4}, "xx"), "07/04/2021");
}

class DiaryCookTest : public EngineTest {
 protected:
  // Keys are paths without the extension. Files stay in the folder for the whole test, so a second
  // call would check the earlier files too.
  std::vector<std::string> Check(const std::map<std::string, std::string>& files) {
    for (const auto& [path, yaml] : files) {
      const std::filesystem::path file = folder.Path() / (path + ".yaml");
      std::filesystem::create_directories(file.parent_path());
      EXPECT_TRUE(Files::Write(file, yaml));
    }
    Sources sources(folder.Path());
    CheckResources(sources);
    return sources.problems.Lines();
  }

  TemporaryFolder folder;
};

TEST_F(DiaryCookTest, AnUnlockOfSomethingUnknownStopsTheCook) {
  // The ids cross on purpose: 5 exists as a diary entry and 7 as an item, but the script asks for
  // diary 7 and item 5. A check that looked in the wrong inventory, or in both together, would
  // accept them.
  const std::map<std::string, std::string> files{
      {"SaveManager/CollectionsNew", "{record: SaveController, Collections: [Activities, Diary, Items]}"},
      {"Inventory/Diary/5_Kite", ""},
      {"Inventory/Items/7_Key", ""},
      {"Places/Cove", "{record: NSceneData, id: 1}"},
      {"Activities/Cove/1001_Seen",
       "diary: 6\n---\nas: ./Look\nNActivityController:\nNarrativeInteractionController:"},
      {"Script", "Flowchart: {blocks: {Init: [DiaryUnlockCommand: 7, ItemUnlockCommand: 5]}}"},
  };
  const std::vector<std::string> problems = Check(files);
  for (const char* message : {"diary id \"6\"", "diary id \"7\"", "item id \"5\""})
    EXPECT_THAT(problems, Contains(HasSubstr(message)));
}

TEST_F(DiaryCookTest, WhatNothingHandsOutIsRefusedAtItsFile) {
  // Each accepted file shows one source: a command (1, 10), an activity's diary field (2), a
  // script that adds units (11), a price on the shop's shelf (13), a starting count (15) or codes
  // (16). Item 12 is only lowered and set to 0, and item 14 has a price but a shelf that no store
  // here carries.
  const std::map<std::string, std::string> files{
      {"SaveManager/CollectionsNew", "{record: SaveController, Collections: [Activities, Diary, Items]}"},
      {"Inventory/Diary/1_Unlocked", ""},
      {"Inventory/Diary/2_Seen", ""},
      {"Inventory/Diary/3_Forgotten", ""},
      {"Inventory/Items/10_Given", ""},
      {"Inventory/Items/11_Raised", ""},
      {"Inventory/Items/12_OnlyTaken", ""},
      {"Inventory/Items/13_Sold", "price: 5"},
      {"Inventory/Items/14_OnTheWrongShelf", "price: 5\nshelf: none"},
      {"Inventory/Items/15_Owned", "start: 1"},
      {"Inventory/Items/16_Redeemed", "fromCodes: true"},
      {"Inventory/Items/17_Nothing", ""},
      {"Stores/Trading", "record: TradingObject"},
      {"Stores/Shop", "{record: NStoreObject, shelf: general}"},
      {"Places/Cove", "{record: NSceneData, id: 1}"},
      {"Activities/Cove/1001_Seen",
       "diary: 2\n---\nas: ./Look\nNActivityController:\nNarrativeInteractionController:"},
      {"Script", R"(Flowchart: {blocks: {Init: [
          DiaryUnlockCommand: 1, ItemUnlockCommand: 10,
          Set: $Items/Items_11_Raised += 1, Set: $Items/Items_12_OnlyTaken -= 1,
          Set: $Items/Items_12_OnlyTaken = 0]}})"},
  };
  // The matcher wants exactly these four, in whatever order, so a false report about one of the
  // accepted files fails too.
  EXPECT_THAT(Check(files), UnorderedElementsAre(
                                ContainsRegex("Diary/3_Forgotten.yaml:1: nothing unlocks this diary entry"),
                                ContainsRegex("Items/12_OnlyTaken.yaml:1: nothing gives this item"),
                                ContainsRegex("Items/14_OnTheWrongShelf.yaml:1: nothing gives this item"),
                                ContainsRegex("Items/17_Nothing.yaml:1: nothing gives this item")));
}

}  // namespace
