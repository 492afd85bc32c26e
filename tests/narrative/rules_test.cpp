/*
 * Turns short YAML snippets into activity records, cooks them and asks whether each record's rules
 * unlock it, or which problems the cook reports. The tables of rules go through ExpectCases, which
 * cooks once and then queries the records by number. Other tests read the cooked assets, the item
 * counts kept in the save, and the helpers for hour intervals, asset names and date texts. Sources
 * have to be written before Cook or CheckResources runs, and the clock has to be set before a rule
 * that depends on time is queried.
 */
#include <limits>

#include "cook/check.h"
#include "engine/data/type_info.h"
#include "framework/save/save_manager.h"
#include "narrative/authoring/narrative_engine_utility.h"
#include "narrative/calendar/n_date_range.h"
#include "narrative/inventory/inventories_record.h"
#include "narrative/records/n_activity_utility.h"
#include "narrative/records/n_character_activity_data.h"
#include "narrative/records_fixture.h"
#include "platform/clock.h"

using namespace Quenlow::NarrativeEngine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class RulesTest : public RecordsTest {
 public:
  struct Case {
    // Pasted between the braces of a YAML flow mapping, so several fields are parted by commas and
    // a value with special characters needs its own quotes.
    std::string rules;
    bool unlocked;
    // The default moment is a Sunday at one in the afternoon. The weekDay and month cases that
    // give no time of their own rely on it.
    DateTime at = DateTime(2030, 3, 10, 13);
  };

  // Both loops number the cases from 1000 in table order, which is the only link between a case
  // and its record. Skipping a case in one loop would pair the later ones with the wrong rules.
  void ExpectCases(const std::vector<Case>& cases) {
    int id = 1000;
    for (const Case& each : cases) Add(id++, "rules: {" + each.rules + "}");
    Cook();
    id = 1000;
    for (const Case& each : cases) {
      Clock::Set(each.at);
      EXPECT_EQ(Rules(id++).IsUnlocked(), each.unlocked) << each.rules << " at " << each.at.ToString();
    }
  }
};

TEST_F(RulesTest, Calendar) {
  // Month ranges may wrap over the new year: 11-2 runs from November to February, so 28 February
  // is inside and 1 March outside.
  Write("DateModifierPresets/Winter", "{record: NDateModifierPreset, dateModifier: {month: 11-2}}");
  // The range is matched by day of the year, not by year or calendar date. 20 December 2019 is day
  // 354; 19 December is day 353 in 2030 and stays out, but day 354 in the leap year 2032 and gets
  // in. The start lies after the end, so the range wraps and 6 January is inside.
  const std::string holidays = "dates: {date: [2019-12-20, 2019-01-06]}";
  // The last hour of a range counts in full: 6-9 holds at 09:59:59 and ends at 10:00:00. Hours and
  // days of the month wrap too, so 22-2 admits 02:30 and 28-3 admits the 3rd but not the 27th.
  // Fields within one date must all hold, while a list of dates needs one match. An empty month
  // list admits nothing, and waitsForDate stays locked while no date has been set.
  ExpectCases({
      {"hours: 6-9", true, {2030, 1, 1, 9, 59, 59}},
      {"hours: 6-9", false, {2030, 1, 1, 10}},
      {"hours: 6-9", false, {2030, 1, 1, 5, 59, 59}},
      {"hours: [7, 22-2]", true, {2030, 1, 1, 2, 30}},
      {"hours: [7, 22-2]", false, {2030, 1, 1, 21}},
      {"hours: 0", true, {2030, 1, 1, 23, 59, 59, 999}},
      {"hours: never", false},
      {"dates: Winter", true, {2030, 2, 28}},
      {"dates: Winter", false, {2030, 3, 1}},
      {"dates: {monthDay: 28-3}", true, {2030, 5, 3}},
      {"dates: {monthDay: 28-3}", false, {2030, 5, 27}},
      {"dates: {weekDay: [0, 6], hour: 13}", true},
      {"dates: {weekDay: [0, 6], hour: 14}", false},
      {"dates: [{month: 1}, {month: 3}]", true},
      {"dates: {month: []}", false},
      {holidays, true, {2030, 1, 6}},
      {holidays, false, {2030, 12, 19}},
      {holidays, true, {2032, 12, 19}},
      {"waitsForDate: true", false},
  });
}

TEST_F(RulesTest, ItemsAndConditions) {
  // Raised by the case that compares User/Five with $User/Half. Mismatched types make a condition
  // false even under !=, so the case expects a locked activity as well as this error.
  ExpectError("Cannot compare Int type with Float type.");
  // A bare item name asks for at least one unit; two Candy and no Key are held here. Each entry
  // under needs must be met, and each entry under lacks must be absent, so holding Candy alone
  // fails [Key, Candy]. For if, all conditions must hold, for ifAny one is enough. A dollar sign
  // compares with another variable instead of a literal. A value that cannot be read as the
  // variable's type, or an unknown variable, fails even with !=.
  ExpectCases({
      {"needs: [Candy, 136]", true},
      {"needs: [Candy, Diary/AllClean]", false},
      {"needs: [Candy == 2, Key == 0, Candy > 1, Candy < 3]", true},
      {"needs: Candy > 2", false},
      {"needs: Candy < 2", false},
      {"consumes: Key", false},
      {"lacks: Key", true},
      {"lacks: [Key, Candy]", false},
      {"if: [User/Five == 5, User/Five <= 5, User/Five >= 5, User/Five < 10, User/Half > 0.25]", true},
      {"ifAny: [User/Five != 5, User/Five < 5, User/Five > 5]", false},
      {"ifAny: [User/Five == 4, User/Five < $User/Six]", true},
      {"if: [User/Five == 5, User/Five == 4]", false},
      {"if: User/Five != $User/Half", false},
      {"if: [User/Word == abc, User/Word != ABC, User/Word <= abc, User/Yes == true]", true},
      {"ifAny: [User/Word < b, User/Wide == 0, User/Five != five, User/Gone != 1]", false},
      {"if: User/Wide != 0", true},
      {"if: [User/Eve > 24/12/2020, User/Eve < 02/01/2021, \"User/Eve == 2020-12-24 18:00:00\"]", true},
  });
}

TEST_F(RulesTest, OneFileMakesAWholeActivity) {
  // One source holds three documents parted by dashes: the record itself, then two assets whose
  // names starting with ./ are resolved against the record's own path.
  Write("Activities/Cove/1005_AnnReads",
        "characters: Ann\n---\nas: ./Look\nNActivityController:\n---\nas: ./Script\nFlowchart:");
  Add(1002);
  Cook();
  ASSERT_EQ(Cove().ActivityCount(), 2);
  // Index 1 although it was written first: the scene lists 1002 ahead of 1005.
  const auto* data = NCharacterActivityData::From(*Cove().Activities()[1]);
  ASSERT_NE(data, nullptr);
  // Number and name both come from the file name. The local id is what remains after the scene's
  // thousand: 1005 in scene 1 gives 5.
  EXPECT_EQ(data->FullDataName(), "(1005) AnnReads");
  EXPECT_EQ(data->LocalId(), 5);
  EXPECT_EQ(data->Scene(), &Cove());
  EXPECT_TRUE(data->HasVeskCharacter("Ann"));
  EXPECT_NE(Resources::LoadAny("SkeinFlowcharts/" + data->FlowchartId()), nullptr);
  // The source left the controller empty. The cook fills in the path of the record, which is how
  // the spawned controller finds its data.
  EXPECT_EQ((*RunState<ResourceStore>().FindDocument(data->ResourcePath() +
                                                     "/Look"))["NActivityController"]["data"],
            data->ResourcePath());
  // The record never states its type. Naming characters makes it a character activity, while 1002,
  // added without fields, becomes Basic.
  EXPECT_EQ(NActivityUtility::GetRequiredActivityInfoByType(data->Type()).SystemType().name,
            "NCharacterActivityData");
  EXPECT_EQ(Cove().Activities()[0]->Type().Name(), "Basic");
}

TEST_F(RulesTest, TheCookRefusesWhatWouldGoWrongInPlay) {
  // Each pair is a faulty rule and a fragment of the message it must cause. The position matters
  // for brings: 1000, which refers to the first entry of this table. It is listed twice because
  // the complaint about two owners needs two activities that bring the same companion.
  const std::pair<std::string, std::string> slips[] = {
      {"with: 1999", "unknown activity id \"1999\""},
      {"needs: Cand", "did you mean \"Items/Candy\""},
      {"hours: 6-24", "expected hours from 0 to 23"},
      {"dates: {weekDay: 7}", "7 is not from 0 to 6"},
      {"showProbability: 30", "counts only with alwaysShow"},
      {"brings: 1000", "its companion 1000 needs"},
      {"brings: 1000", "the companion 1000 has two owners"},
      {"wait: true", "a wait activity needs"},
      {"tutorial: {tutorialKey: CabinIntro}", "Triggered or Finished"},
      {"consumableItems: 136", "required too"},
      {"if: User/Fiv == 1", "did you mean \"User/Five\""},
      {"if: User/Word > a", "cannot use GreaterThan on a String"},
      {"if: User/Five > many", "which is no Int"},
      {"if: \"User/Eve > 01/02/2030 18:00:00\"", "must have its date as"},
  };
  int id = 1000;
  for (const auto& [rules, message] : slips) Add(id++, "rules: {" + rules + "}");
  // Cove needs a Key that a new save does not hold and Reef is locked, so together they also cause
  // the complaint that no scene is open. No activity here has Ann, which leaves the VIP without
  // one.
  Write("Places/Cove", "{record: NSceneData, id: 1, rules: {vips: Ann, needs: Key}}");
  Write("Places/Reef", "{record: NSceneData, id: 3, rules: {locked: true}}");
  // Number 1500 belongs to the thousand of scene 1, so the Reef folder is the wrong place for it.
  Write("Activities/Reef/1500_Stray", "");
  Write("Activities/Cove/1501_Unseen", "");

  // Problems are gathered in a list instead of stopping at the first one, so a single pass can be
  // searched for all the messages. Contains allows further lines and any order.
  Sources sources(folder.Path());
  CheckResources(sources);
  for (const auto& [rules, message] : slips)
    EXPECT_THAT(sources.problems.Lines(), Contains(HasSubstr(message)));
  for (const char* message : {"the VIP Ann needs", "id 3 where 2 is due", "no scene is open",
                              "at least one activity", "belongs in Activities/Cove", "needs a document"})
    EXPECT_THAT(sources.problems.Lines(), Contains(HasSubstr(message)));
}

TEST_F(RulesTest, TheCookFollowsScriptsSpotsAndSceneObjects) {
  // No spots are defined for this scene, so moon is unknown. The script has only the block Hello:
  // it lacks the entry block Init, and nothing in it ends the wait.
  Write("Activities/Cove/1001_Stuck", R"(spot: moon
rules: {hours: never, wait: true}
---
as: ./Look
NActivityController:
NInteractionController:
---
as: ./Script
VeskFlowchart: {blocks: {Hello: [Stop]}})");
  Write("Activities/Cove/1002_Offer", R"(rules: {hours: never}
---
as: ./Look
NActivityController:
DayAdInteractionController:
---
as: ./Script
VeskFlowchart: {blocks: {Hello: [Stop]}})");
  // The one object document serves several faults. It is named as scene controller without having
  // that component, it dates activity 2001 from another scene, it names a date variable that does
  // not exist, and it ends on 30 February.
  Write("Places/Cove", R"(record: NSceneData
id: 1
sceneController: Places/Cove/Dates
sceneObjects: Places/Cove/Dates
---
as: ./Dates
NSceneObjectBase: {flowchartIdentifier: 1001_Stuck, activitiesIdsToSetTimeAppearDate: [2001]}
VariableDateSpecificActivities: {dateID: Someday}
ActivityAppearDateSetterSceneObject: {startDay: 1, startMonth: 2, endDay: 30, endMonth: 2})");

  Sources sources(folder.Path());
  CheckResources(sources);
  for (const char* message :
       {"unknown spot", "1001_Stuck needs a block Init", "1002_Offer needs a block Init",
        "nothing ends this wait", "needs a scene controller", "a block SceneObjectCall",
        "its own number of hours", "2001 is not in this scene", "Dates/Someday", "days of the calendar"})
    EXPECT_THAT(sources.problems.Lines(), Contains(HasSubstr(message)));
}

TEST_F(RulesTest, TheCatalogueCountsInTheSave) {
  Cook();
  InventoryRecordBase& items = *InventoriesRecord::GetInventoryDictionary(eInventoryType::Items);
  InventoryItemBase *key = items.GetItemById(7), *candy = items.GetItemById(136);
  // The result follows the catalogue, not the request, and the unknown id 99 is left out without a
  // gap or a null.
  EXPECT_THAT(items.GetItemsByIds({136, 99, 7}), ElementsAre(key, candy));
  EXPECT_THAT(items.GetUniqueUnpurchasedItems(), ElementsAre(key));
  EXPECT_THAT(items.GetConsumableItems(), ElementsAre(candy));

  items.AddAmmountToItem(-2, *candy);
  EXPECT_EQ(items.ItemsToShowAmmount(), 2);
  // Counts are not held at zero: one taken from none is stored as -1. The variable's name is made
  // of inventory, id and item name.
  key->AddPersistent(-1);
  EXPECT_EQ(SaveManager::GetPersistentVariable<int>("Items", "Items_7_Key"), -1);
  // A damaged save may hold the largest count: adding stops there, taking away still works.
  const int candies = candy->GetUnitsFromSaveManager();
  SaveManager::SetPersistentVariable("Items", "Items_136_Candy", std::numeric_limits<int>::max());
  candy->AddPersistent(3);
  EXPECT_EQ(candy->GetUnitsFromSaveManager(), std::numeric_limits<int>::max());
  candy->AddPersistent(-1);
  EXPECT_EQ(candy->GetUnitsFromSaveManager(), std::numeric_limits<int>::max() - 1);
  // Puts back the count read before the variable was overwritten, because the list of unlocked
  // items below depends on it.
  SaveManager::SetPersistentVariable("Items", "Items_136_Candy", candies);
  // Key stands at -1 and is still listed, so a negative count is treated as unlocked; Candy, with
  // both units taken, is not.
  EXPECT_THAT(items.GetUnlockedItems(), ElementsAre(key));

  const InventoryItemBase& entry =
      *InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType::Diary, 86);
  EXPECT_EQ(entry.ExtraVariables().at(0).Smid(),
            SaveManager::FindVariable("Diary/Diary_86_AllClean_Dates")->IdVariable());
  // Nothing is compared here. The line holds as long as adding to such an item gets through.
  InventoryItemBase(1, "Unsaved", 1).AddPersistent(1);
}

TEST_F(RulesTest, IntervalsSplitAndJoin) {
  // Both ends belong to the interval. Adding 9 stretches 5-8 to 5-9, and clearing 6 splits that
  // into 5-5 and 7-9. The figure before the brackets is the difference of the ends, 2, not the
  // three blocks covered.
  NTimeInterval interval({NTimeIntervalElement({5, 8})});
  interval.SetBlockState(9, true);
  interval.SetBlockState(6, false);
  ASSERT_EQ(interval.Intervals().size(), 2u);
  EXPECT_THAT(interval.Intervals()[1].ToString(), testing::EndsWith(": 2 (7-9)"));
  EXPECT_THAT(interval.GetAllBlocks(), ElementsAre(5, 7, 8, 9));
}

TEST(AssetNames, TheNumberFollowsTheListInOrderAndIsNeverTaken) {
  // The order of names is part of the input. A numbered name raises the next number to one above
  // its own but never lowers it, whereas the bare name sets it to 1. For Crab (5), Crab, Crab (2)
  // the number goes 6, 1, 3.
  const struct {
    std::string name;
    std::vector<std::string> names;
    std::string expected;
  } cases[] = {
      {"Crab", {}, "Crab"},
      {"Crab", {"Crab"}, "Crab (1)"},
      {"Crab", {"Crab", "Crab (1)"}, "Crab (2)"},
      {"Crab", {"Crab", "Crab (3)"}, "Crab (4)"},
      {"Crab", {"Crab (4)", "Crab (2)"}, "Crab (5)"},
      // The name itself sets the number back.
      {"Crab", {"Crab (3)", "Crab"}, "Crab (1)"},
      {"Crab", {"Crab (5)", "Crab", "Crab (2)"}, "Crab (3)"},
      // A number anywhere in a name counts, the first one only.
      {"Crab", {"Big Crab (2)"}, "Crab (3)"},
      {"Crab", {"Crab (2) beside Crab (9)"}, "Crab (3)"},
      {"Crab", {"Crabs (2)", "Crab(2)", "Crab ()", "Crab (-1)", "Crab (2", "Crab (99999999999)"}, "Crab"},
      {"Crab", {"Crab\t(2)", "Crab\n(3)"}, "Crab"},
      {"Crab", {"Crab (2147483647)"}, "Crab (2147483648)"},
      // Set back onto names in use, it moves on past them.
      {"Crab", {"Crab (1)", "Crab"}, "Crab (2)"},
      {"Crab", {"Crab (2)", "Crab (1)", "Crab"}, "Crab (3)"},
      // A name is matched character for character, parentheses and all.
      {"C.(b", {"C.(b (3)", "Ca(b (8)"}, "C.(b (4)"},
      {"Crab (1)", {"Crab (1)", "Crab 1 (6)", "Crab (1) (1)"}, "Crab (1) (2)"},
  };
  for (const auto& [name, names, expected] : cases)
    EXPECT_EQ(NarrativeEngineUtility::ValidateAssetName(name, names), expected)
        << name << " among " << testing::PrintToString(names);
}

TEST(AppearDateText, ReadsBackToTheTickAndElseAdmitsEveryTime) {
  // One tick is 100 nanoseconds, the last of seven decimals. A text cut to milliseconds would lose
  // it, and the range read back would no longer equal the stored one.
  const NDateRange stored(DateTime(2030, 3, 10, 14).AddTicks(1), DateTime(2030, 12, 24, 18, 0, 0, 999));
  const NDateRange always = NDateRange::Default();
  // Text before the range is skipped. If either end is missing the whole result falls back to the
  // default range, so a readable start is not kept on its own.
  const std::pair<std::string, NDateRange> cases[] = {
      {stored.ToString(), stored},
      {"Was: " + stored.ToString(), stored},
      {always.ToString(), always},
      {"start: 0001-01-01 00:00:00.0000000, end: 9999-12-31 23:59:59.9999999", always},
      {"start: 2030-03-10 14:00:00.0000001", always},
      {"start: 2030-03-10 14:00:00.0000001, end: ", always},
      {"", always},
  };
  for (const auto& [text, range] : cases) EXPECT_EQ(NDateRange::FromString(text), range) << text;
}

}  // namespace
