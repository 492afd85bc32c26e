/*
 * Checks who is chosen when a scene loads: which activities pass their rules, who gives way to
 * whom, and how many random numbers that takes. Cast runs the filter as a load would, and Casts
 * repeats it over many hours to collect the possible outcomes. The draw is tied to the hour
 * through a saved seed, so tests move the clock for a new result and rewind the stream to repeat
 * one. Forced activities, dates, waits and tutorial steps are then laid over this selection, in
 * part across a restart.
 */
#include "framework/save/save_manager.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records_fixture.h"
#include "narrative/selection/hourly_draw.h"
#include "narrative/selection/n_activities_filter.h"
#include "platform/clock.h"
#include "platform/random.h"

using namespace Quenlow::NarrativeEngine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

using Ids = std::vector<int>;

Ids IdsOf(const ActivityList& records) {
  Ids ids;
  for (const NActivityData* record : records) ids.push_back(record->Id());
  return ids;
}

class SelectionTest : public RecordsTest {
 public:
  // As a load does it.
  Ids Cast(const Ids& forced = {}, bool onlyForced = false) {
    HourlyDraw::Initialize();
    // Rewinds the stream, so that two casts in the same hour see the same numbers and LastStep
    // counts the draws of this cast alone.
    HourlyDraw::Stream().SetSeedStep(0);
    return IdsOf(*NActivitiesFilter(Cove(), forced, true).AutomaticFilter(onlyForced));
  }

  // The casts of many hours, each sorted.
  std::set<Ids> Casts(const Ids& forced = {}) {
    // A set keeps each distinct cast once. A test that expects a single entry thereby claims that
    // chance has no say in the matter.
    std::set<Ids> casts;
    // Sixty hours are two and a half days, enough for rival outcomes to turn up while the default
    // date stays within March.
    for (int hour = 0; hour < 60; ++hour) {
      Clock::Skip(TimeSpan(1, 0, 0));
      Ids cast = Cast(forced);
      // The shuffle changes the order from hour to hour; without sorting, the same people would
      // count as different casts.
      std::ranges::sort(cast);
      casts.insert(cast);
    }
    return casts;
  }

  // Tests here that look for their own saved state after this call SaveManager::Serialize first.
  void Relaunch() {
    Restart();
    // A real start does not repeat the last one's random numbers.
    Random::Seed(2);
    Cook();
  }
};

TEST_F(SelectionTest, DrawsChancesThenGroupsThenTheShuffle) {
  Add(1001, "characters: [Ann, Bo]");
  Add(1002, "rules: {chance: 40}");
  Add(1003, "characters: [Bo, Ann]");
  Add(1004, "rules: {chance: 70}");
  Add(1005, "rules: {hours: never, chance: 50}");
  Add(1006);
  Add(1007);
  Cook();
  for (int hour = 0; hour < 30; ++hour) {
    Clock::Skip(TimeSpan(1, 0, 0));
    const Ids cast = Cast({1007});
    auto& stream = HourlyDraw::Stream();
    // Read before the stream is rewound, since the replay below uses the same stream and moves the
    // step again.
    const int draws = stream.LastStep();

    stream.SetSeedStep(0);
    Ids pool{1001, 1002, 1003, 1004, 1006, 1007}, expected{1007};
    // A chance of 40 drops the activity when the number is at most 1 - 0.4. Activity 1005 also has
    // a chance, but its hours rule it out first, so it takes no draw.
    if (stream.Value() <= 0.6) std::erase(pool, 1002);
    if (stream.Value() <= 0.3) std::erase(pool, 1004);
    // The same characters in another order form one group, and a single draw keeps one member: 0
    // keeps 1001, 1 keeps 1003.
    std::erase(pool, stream.Range(0, 2) == 0 ? 1003 : 1001);
    while (!pool.empty()) {
      const int drawn = pool[stream.Range(0, std::ssize(pool))];
      // The forced activity already stands in front, but it stays in the pool and uses up a draw.
      // Leaving it out would shift the numbers that follow.
      if (drawn != 1007) expected.push_back(drawn);
      std::erase(pool, drawn);
    }
    ASSERT_EQ(cast, expected);
    // Equal steps show that the filter drew exactly as often as the replay, with no hidden extra
    // draw.
    ASSERT_EQ(draws, stream.LastStep());
  }
}

TEST_F(SelectionTest, TheCastLastsUntilTheFullHourEvenOverARestart) {
  for (int id = 1001; id <= 1012; ++id) Add(id);
  Cook();
  // The fraction matters: a cast first made at this moment lasts until 11:00:00.500.
  Clock::Set(DateTime(2030, 3, 10, 10, 23, 45, 500));
  const Ids first = Cast();
  Cove().RuntimeData().InsertOverwrittenActivities({1006, 1002});
  // The list keeps duplicates. This adds a second 1006, and the removal below takes only one of
  // the two, which is why the saved text still has both ids.
  Cove().RuntimeData().InsertOverwrittenActivities({1006});
  Cove().RuntimeData().RemoveOverwrittenActivities({1006});
  Cove().RuntimeData().AddUsedItem(136);
  SaveManager::Serialize();
  Relaunch();

  Clock::Set(DateTime(2030, 3, 10, 11, 0, 0, 400));
  EXPECT_EQ(Cast(), first);
  EXPECT_EQ(SaveManager::GetPersistentVariableBase(Cove().RuntimeData().Guid())->Value(),
            R"({"overwrittenActivities":[1006,1002],"overwrittenActivitiesWithoutRandom":[],)"
            R"("priorityActivities":[],"seedStepSinceLastLoad":0,"usedItems":[136]})");
  EXPECT_THAT(Cove().RuntimeData().UsedItems(), ElementsAre(136));

  Clock::Set(DateTime(2030, 3, 10, 11, 0, 0, 500));
  EXPECT_NE(Cast(), first);
  EXPECT_TRUE(HourlyDraw::SeedChangedInLastLoad());
  // What was noted for the old hour goes with it: a new seed clears the overwritten activities and
  // the used items.
  EXPECT_FALSE(Cove().RuntimeData().HasOverwrittenActivities() || Cove().RuntimeData().HasUsedItems());
}

TEST_F(SelectionTest, NobodyAppearsTwiceAndCompanionsFollowTheirOwner) {
  Add(1001, "characters: [Ann, Bo], rules: {brings: 1003}");
  Add(1002, "characters: Ann");
  Add(1003, "rules: {hours: never}");
  Cook();
  // 1003 never passes its own hours and comes only with its owner. When 1002 wins Ann, both 1001
  // and the companion are gone.
  EXPECT_THAT(Casts(), ElementsAre(Ids{1001, 1003}, Ids{1002}));
  EXPECT_THAT(Casts({1002}), ElementsAre(Ids{1002}));
  EXPECT_THAT(Casts({1001}), ElementsAre(Ids{1001, 1003}));
}

TEST_F(SelectionTest, ADatedActivityPushesAsideItsCharacters) {
  Add(1001, "characters: Ann, rules: {datePriority: true, dates: {month: 3}}");
  Add(1002, "characters: [Ann, Bo]");
  Add(1003, "characters: Cy");
  Cook();
  // 1002 loses its place because it shares Ann with the dated activity, though Bo would be free.
  // From April the date no longer holds and 1002 returns.
  EXPECT_THAT(Casts(), ElementsAre(Ids{1001, 1003}));
  Clock::Set(DateTime(2030, 4, 1));
  EXPECT_THAT(Casts(), ElementsAre(Ids{1002, 1003}));
}

TEST_F(SelectionTest, RequirementsAndExclusionsHoldInAnyOrder) {
  Add(1001, "rules: {with: 1002}");
  Add(1002, "rules: {with: 1001}");
  Add(1003, "rules: {with: 1009}");
  Add(1004, "rules: {withAny: [1003, 1005]}");
  Add(1005);
  Add(1006, "rules: {withAny: [1003, 1009]}");
  Add(1007, "rules: {without: 1008}");
  Add(1008);
  Add(1009, "rules: {hours: never}");
  Cook();
  // 1001 and 1002 require each other and both stay. 1003 falls with 1009, which never unlocks, and
  // takes 1006 with it, while 1004 is saved by 1005. 1007 shuts out 1008 unless 1008 is forced.
  EXPECT_THAT(Casts(), ElementsAre(Ids{1001, 1002, 1004, 1005, 1007}));
  EXPECT_THAT(Casts({1008}), ElementsAre(Ids{1001, 1002, 1004, 1005, 1008}));

  ActivityList chain;
  ASSERT_TRUE(Rules(1004).CheckRequiredActivities(
      RecordsOf(SelectionState::GetFilterResult(FilterType::Shuffle)->candidates), {}, chain));
  // The chain starts with the activity itself, followed by the one that meets its requirement.
  EXPECT_THAT(IdsOf(chain), ElementsAre(1004, 1005));
}

TEST_F(SelectionTest, AVipWhoFallsOutGetsABackupWithoutADraw) {
  Write("Places/Cove", "{record: NSceneData, id: 1, rules: {vips: Ann}}");
  Add(1001, "characters: Ann");
  Add(1002, "characters: Ann, rules: {with: 1003}");
  Add(1003, "rules: {hours: never}");
  Cook();
  for (int hour = 0; hour < 20; ++hour) {
    Clock::Skip(TimeSpan(1, 0, 0));
    ASSERT_THAT(Cast(), ElementsAre(1001));
    // One draw picks between Ann's two activities and one shuffles the single activity left. In
    // hours when 1002 is picked it fails for want of 1003, and 1001 is put back without a third
    // draw.
    ASSERT_EQ(HourlyDraw::Stream().LastStep(), 2);
  }
  ExpectError("There's no backup activity with Ann as character");
  EXPECT_THAT(Cast({1003}, true), ElementsAre(1003));
}

TEST_F(SelectionTest, ForcingTestsOnlyItemsAndASwapTellsWhoMakesWay) {
  Add(1001, "characters: Ann, rules: {hours: never, if: User/Five > 9}");
  Add(1002, "rules: {needs: Key}");
  Add(1003, "characters: Ann");
  Add(1004);
  Cook();
  // Forcing skips hours and conditions, so 1001 gets in, once despite being listed twice. 1002 is
  // refused for the missing Key, the unknown 1999 is dropped, and 1003 makes way because of Ann.
  EXPECT_THAT(Cast({1002, 1001, 1001, 1999}), ElementsAre(1001, 1004));

  const int step = HourlyDraw::Stream().LastStep();
  const ActivityList shown{NActivityDatabase::GetActivityById(1003),
                           NActivityDatabase::GetActivityByName("No1004")};
  ActivityList removed;
  // In a swap not even items are tested, so 1002 passes without the Key. 1004 is already shown and
  // requested again, hence it appears both among the removed and in the result.
  EXPECT_THAT(IdsOf(NActivitiesFilter(Cove(), {1001, 1002, 1004}, false).Filter(shown, removed)),
              ElementsAre(1001, 1002, 1004));
  EXPECT_THAT(IdsOf(removed), ElementsAre(1004, 1003));
  // A swap must leave the stream where it was.
  EXPECT_EQ(HourlyDraw::Stream().LastStep(), step);
}

TEST_F(SelectionTest, ThoseWhoShareASpotTakeTurnsAndGiveWayToTheStory) {
  Write("Activities/Cove/_Spots", "{bench: [1, 2], jetty: [9, 2]}");
  Add(1001, "spot: bench");
  Add(1002, "spot: bench");
  Add(1003, "spot: bench, rules: {hours: never}");
  Add(1004, "spot: bench, rules: {hours: never}");
  Add(1005, "spot: jetty");
  // Has no named spot but stands one unit from the jetty, which is close enough to keep 1005 out.
  Write("Activities/Cove/1006_Placed",
        "characters: Ann\n---\nas: ./Look\nposition: [10, 2]\nNActivityController:");
  Cook();
  EXPECT_THAT(Cast(), UnorderedElementsAre(testing::AnyOf(1001, 1002), 1006));
  // Two forced activities may share the bench, and the unforced ones there give way to them.
  EXPECT_THAT(Cast({1003, 1004}), ElementsAre(1003, 1004, 1006));
}

TEST_F(SelectionTest, ThoseOnSpotsMakeRoomForAVipOnlyWhereTheStorySendsForIt) {
  Write("Places/Cove", "{record: NSceneData, id: 1, rules: {vips: Ann}}");
  Write("Activities/Cove/_Spots", "{bench: [1, 2], jetty: [9, 2]}");
  Add(1001, "characters: Bo, spot: bench");
  Add(1002, "characters: Cy, spot: jetty");
  Write("Activities/Cove/1003_Stuck",
        "characters: Ann\nrules: {hours: never}\n---\nas: ./Look\nposition: [2, 2]\nNActivityController:");
  // Her backup stands on the jetty and is put back whatever excludes it, so nobody makes room for it.
  Write("Activities/Cove/1004_Waits",
        "characters: Ann\n---\nas: ./Look\nposition: [9, 2]\nNActivityController:");
  Cook();
  EXPECT_THAT(Cast(), UnorderedElementsAre(1001, 1002, 1004));
  // Forced, 1003 stands one unit from the bench and 1001 leaves. It also fills the VIP's place, so
  // 1004 is not needed and 1002 keeps the jetty.
  EXPECT_THAT(Cast({1003}), ElementsAre(1003, 1002));
}

TEST_F(SelectionTest, TheTutorialTakesOverOnlyALoadThatForcesSomething) {
  Write("SaveManager/Variables/Tutorial", R"(variables:
  - {name: Triggered_5154, type: Bool, id: 9bc51b8a-0084-4e62-ab23-9a637d3424e1}
  - {name: Finished_5154, type: Bool, id: 1efa04b3-ac6b-44c7-a868-447aacf6d9f9})");
  // Each state refers to its variable by the id given in the collection above, not by name, so the
  // ids in both sources must agree.
  Write("Others/TutorialManager", R"(record: TutorialManager
keys: [CabinIntro]
blocks:
  - id: 5154
    name: CabinIntro
    triggeredState: 9bc51b8a-0084-4e62-ab23-9a637d3424e1
    finishedState: 1efa04b3-ac6b-44c7-a868-447aacf6d9f9)");
  Add(1001, "rules: {tutorial: {tutorialKey: CabinIntro, executionType: Triggered, activities: 1003}}");
  Add(1002);
  Add(1003, "rules: {hours: never}");
  Cook();
  // A step that the last run left running does not count.
  SaveManager::SetPersistentVariable("Tutorial", "Triggered_5154", true);
  EXPECT_THAT(Cast({1002}), ElementsAre(1002, 1001));
  // The same flag, set after that first cast, now counts as a step in progress.
  SaveManager::SetPersistentVariable("Tutorial", "Triggered_5154", true);
  EXPECT_THAT(Cast(), UnorderedElementsAre(1001, 1002));
  // With something forced, the step replaces the whole cast by its own activity and the one it
  // lists, so even the forced 1002 is absent and nothing is drawn.
  EXPECT_THAT(Cast({1002}), ElementsAre(1001, 1003));
  EXPECT_EQ(HourlyDraw::Stream().LastStep(), 0);
}

TEST_F(SelectionTest, ANewAppearDateGivesPriorityUntilItsMarkIsCleared) {
  // With a chance of 0 it has no hope in an ordinary draw, so each appearance below comes from the
  // priority of a fresh date.
  Add(1001, "rules: {waitsForDate: true, priority: Interaction, chance: 0}");
  Cook();
  EXPECT_THAT(Cast(), IsEmpty());
  // The extra tick checks that the date survives being saved as text. The restart below would
  // otherwise bring it back slightly early.
  const NDateRange range(Clock::Now().AddHours(1).AddTicks(1), DateTime::Max());
  Rules(1001).SetAppearDateRange(range);
  EXPECT_EQ(NActivitiesAppearDates::ActivitiesAppearDatesRawData(),
            R"({"members":[{"activityId":1001,"dateRange":"start: 2030-03-10 14:00:00.0000001, )"
            R"(end: 9999-12-31 23:59:59.9999999","recentlySet":true}]})");
  EXPECT_THAT(Cast(), IsEmpty());
  SaveManager::Serialize();
  Relaunch();

  Clock::Set(range.StartDate());
  EXPECT_THAT(Cast(), ElementsAre(1001));
  Rules(1001).SetAppearDateRecentlyChanged(false);
  // Clearing the mark does not take it away within the hour; from the next hour on, the chance of
  // 0 decides again.
  EXPECT_THAT(Cast(), ElementsAre(1001));
  Clock::Skip(TimeSpan(1, 0, 0));
  EXPECT_THAT(Cast(), IsEmpty());

  Rules(1001).SetAppearDateRange(range);
  HourlyDraw::RegenerateSeed();
  // Giving it the same range again does not bring it back once the seed has been made anew.
  EXPECT_THAT(Cast(), IsEmpty());
}

TEST_F(SelectionTest, AWaitEndsOnlyOnceItIsBothDueAndEnded) {
  Add(1001, "rules: {wait: true, hours: never}");
  Add(1002);
  Cook();
  ExpectError("Activity 1002 doesn't has AppearMode set to OnlyShowThis");
  EXPECT_FALSE(WaitActivity::Overwrite(1002, TimeSpan(2, 0, 0)));
  EXPECT_EQ(WaitActivity::ActivityData(), nullptr);

  ASSERT_TRUE(WaitActivity::Overwrite(1001, TimeSpan(2, 0, 0)));
  WaitActivity::EndOverwrite();
  // An end asked for before the time is up leaves the wait as it was.
  EXPECT_EQ(WaitActivity::LeftWaitTime(), TimeSpan(2, 0, 0));

  // Starting the wait again drops the earlier end. Otherwise it would be both due and ended three
  // hours later, and would not be found after the restart.
  ASSERT_TRUE(WaitActivity::Overwrite(1001, TimeSpan(2, 0, 0)));
  Clock::Skip(TimeSpan(3, 0, 0));
  SaveManager::Serialize();
  Relaunch();
  EXPECT_NE(WaitActivity::ActivityData(), nullptr);
  EXPECT_EQ(WaitActivity::LeftWaitTime(), TimeSpan());
  WaitActivity::EndOverwrite();
  EXPECT_EQ(WaitActivity::ActivityData(), nullptr);
}

TEST_F(SelectionTest, ADamagedSavedDateCostsOnlyWhatCannotBeRead) {
  Add(1001, "rules: {waitsForDate: true}");
  Add(1002, "rules: {waitsForDate: true}");
  Cook();
  const std::string always = NDateRange::Default().ToString();
  const auto member = [&](const std::string& id) {
    return R"({"activityId":)" + id + R"(,"dateRange":")" + always + R"(","recentlySet":false})";
  };
  const std::string whole = R"({"members":[)" + member("1001") + "," + member("1002") + "]}";
  // A member whose id is a string is lost alone. One with an unreadable range keeps its id and is
  // given the whole calendar, so it still shows. Cutting nine characters off the end breaks the
  // JSON itself, and then nothing is kept.
  const std::pair<std::string, Ids> cases[] = {
      {whole, {1001, 1002}},
      {R"({"members":[)" + member("1001") + "," + member(R"("1002")") + "]}", {1001}},
      {R"({"members":[)" + member("1001") + R"(,{"activityId":1002,"dateRange":7}]})", {1001, 1002}},
      {whole.substr(0, whole.size() - 9), {}},
      {R"({"members":5})", {}},
      {"[]", {}},
  };
  for (const auto& [text, cast] : cases) {
    // Starts each case afresh, so that dates read for the previous text cannot help this one.
    Relaunch();
    NActivitiesAppearDates::SetActivitiesAppearDatesRawData(text);
    Ids shown = Cast();
    std::ranges::sort(shown);
    EXPECT_EQ(shown, cast) << text;
  }
  ExpectError("The saved appear dates cannot all be read");

  // A wait that cannot be read is no wait.
  Relaunch();
  SaveManager::SetPersistentVariable<std::string>("Activities", "OverwrittenWaitActivity", R"({"id":10)");
  ExpectError("The saved wait activity cannot be read");
  EXPECT_EQ(WaitActivity::ActivityData(), nullptr);
}

}  // namespace
