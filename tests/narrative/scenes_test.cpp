/*
 * Loads two small scenes in a running world and checks which activities stand in it afterwards.
 * The constructor writes the sources, a test may add more, and Open then cooks them, spawns the
 * services and initialises the scene manager. Go loads a scene at once, while ChangeToScene takes
 * the faded path and needs time to pass. The clock and the save carry state from one load to the
 * next, which is what most of the tests are about.
 */
#include "engine/core/world.h"
#include "engine/render/drawable.h"
#include "framework/save/save_manager.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/records_fixture.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/clock.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// The cove, and a locked reef beside it.
class ScenesTest : public RecordsTest {
 protected:
  ScenesTest() {
    Write("SaveManager/Variables/Dates", R"(variables:
  - {name: LastLoad, type: DateTime, id: f26554ba-e297-4a67-8884-7d340fc6b222}
  - {name: Until, type: DateTime})");
    // Names the collections to be saved. Dates has to be among them for the variables written
    // above to be available.
    Write("SaveManager/CollectionsNew",
          "{record: SaveController, Collections: [Activities, Items, Diary, User, Tutorial, Dates]}");
    Place("Cove", "id: 1");
    Place("Reef", "id: 2\nrules: {locked: true}");
    Write("Activities/Reef/2001_Rock", "{}\n---\nas: ./Look\nNActivityController:\n");
    Add(1001);
    // Never unlocked by itself, so when 1002 shows up in a cast it was forced, swapped in or
    // brought along.
    Add(1002, "rules: {hours: never}");
  }

  // Record and root object refer to each other by path, and both are in one file. Doubled braces
  // are literal ones for fmt.
  void Place(const std::string& name, const std::string& fields) {
    Write("Places/" + name, fmt::format("record: NSceneData\n{1}\nsceneController: Places/{0}/Root\n---\nas: "
                                        "./Root\nNSceneController: {{sceneData: Places/{0}}}\n",
                                        name, fields));
  }
  // Writes the Cove source again with one more field, so it has to be called before Open.
  void GiveCoveAnObject(const std::string& yaml) {
    Write("Places/Object", yaml);
    Place("Cove", "id: 1\nsceneObjects: Places/Object");
  }

  void Open() {
    // The order is fixed: records must be cooked before objects are spawned from them, and the
    // manager is initialised once the transition objects exist.
    Cook();
    // Disabled, so that it does not start the other services.
    Spawn(
        "{Vesk: {enabled: false, transitionManager: .}, TransitionController: {}, children: {EventSystem: "
        "{EventSystem: {}}}}");
    NSceneManager::Initialize();
  }
  static void Go(int id, ForcedActivities forced = {}) {
    NSceneManager::ChangeToSceneWithoutTransition(id, std::move(forced), true);
  }
  static std::vector<int> Cast() {
    std::vector<int> ids;
    for (const auto* activity : World::FindAll<NActivityController>()) ids.push_back(activity->Id());
    return ids;
  }
  static int Candy() { return SaveManager::GetPersistentVariable<int>("Items", "Items_136_Candy"); }
};

TEST_F(ScenesTest, AChangeWaitsForTheFadeAndOnlyTheLastRequestHappens) {
  Open();
  std::vector<std::string> heard;
  NSceneManager::OnSceneLoadEnd().Add(
      [&] { heard.push_back(std::to_string(NSceneManager::CurrentSceneId())); });
  NSceneManager::OnSceneIsReady().Add([&] { heard.push_back("ready"); });
  NSceneManager::ChangeToScene(1);
  NSceneManager::ReloadCurrentScene();
  Wait(0.2);
  NSceneManager::ChangeToScene(2);
  EXPECT_THAT(Cast(), ElementsAre(1001));
  Wait(1);
  // Scene 1 is heard once, so the reload requested behind it never took place; the later request
  // for scene 2 replaced it. Ready is heard only after the last load.
  EXPECT_THAT(heard, ElementsAre("1", "2", "ready"));
  EXPECT_THAT(Cast(), ElementsAre(2001));
  EXPECT_EQ(World::FindAll<NSceneController>().size(), 1u);
  EXPECT_EQ(NSceneManager::LastLoadedSceneId(), 1) << "a locked scene is not remembered";

  ExpectError("Scene with id 9 not found.");
  NSceneManager::ChangeToScene(9);
}

TEST_F(ScenesTest, ListenersPassTheForcedListOnAndItsFirstIsFocused) {
  Open();
  // Each listener's result is handed to the next. The second one dereferences the list without a
  // check, so this one must be added first.
  NSceneManager::OnSceneLoadStart().Add([] { return ForcedActivities(std::vector{1002}); });
  NSceneManager::OnSceneLoadStart().Add([](int, ForcedActivities forced) {
    forced->push_back(1001);
    return forced;
  });
  ForcedActivities last;
  NSceneManager::OnSceneLoadEnd().Add(
      [&](NSceneController&, const ForcedActivities& forced) { last = forced; });
  Go(1);
  EXPECT_THAT(last.value(), ElementsAre(1002, 1001));
  EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity()->Id(), 1002);
}

TEST_F(ScenesTest, ASceneObjectForcesUntilItsDateAndOnlyInItsOwnScene) {
  GiveCoveAnObject(
      "VariableDateSpecificActivities: {dateID: Until, activitiesToAdd: Activities/Cove/1002_No1002}");
  Open();
  SaveManager::SetPersistentVariable("Dates", "Until", Clock::Now().AddHours(1));
  Go(1);
  EXPECT_THAT(Cast(), ElementsAre(1002, 1001));
  Go(2);
  EXPECT_THAT(Cast(), ElementsAre(2001));
  // One second past the hour that was stored in Until.
  Clock::Advance(3601);
  Go(1);
  EXPECT_THAT(Cast(), ElementsAre(1001));
}

TEST_F(ScenesTest, ASceneObjectDatesAnActivityOnlyOnce) {
  Add(1003, "rules: {waitsForDate: true}");
  GiveCoveAnObject(
      "NSceneObjectBase: {sceneData: Places/Cove, activitiesIdsToSetTimeAppearDate: 1003, "
      "hoursToAddFromFirstSetDate: 3}");
  Open();
  // The first visit sets the date to hour 3. Were it set again at hour 2, it would move to hour 5
  // and the activity would still be absent at hour 4.
  for (int hour : {0, 2, 4}) {
    Go(1);
    EXPECT_EQ(Cast().size(), hour < 3 ? 1u : 2u) << hour;
    Clock::Advance(7200);
  }
}

TEST_F(ScenesTest, ASwapDisplacesItsCharacterAndOutlastsLeavingButNotAReload) {
  Add(1003, "characters: Ann");
  Add(1004, "characters: Ann, rules: {hours: never}");
  Open();
  Go(1);
  NSceneManager::CurrentScene()->LoadActivitiesWithoutReload({1004});
  Wait(1);
  EXPECT_THAT(Cast(), ElementsAre(1001, 1004));
  // Leaving and coming back keeps the swapped 1004 in place of 1003, who shares its character.
  // Loading the scene while already in it counts as a reload and drops the swap.
  Go(2);
  Go(1);
  EXPECT_THAT(Cast(), UnorderedElementsAre(1001, 1004));
  Go(1);
  EXPECT_THAT(Cast(), UnorderedElementsAre(1001, 1003));
}

TEST_F(ScenesTest, AConsumableIsSpentOnceAnHourAndNeverBelowZero) {
  Add(1003, "rules: {consumes: Candy}");
  Open();
  Go(1);
  // A second load within the same hour takes nothing more: of two units one is left.
  Go(1);
  EXPECT_EQ(Candy(), 1);
  for (int hour = 0; hour < 2; ++hour) {
    Clock::Advance(3600);
    Go(1);
    // A swap spawns it whatever its rules say.
    NSceneManager::CurrentScene()->LoadAcitivitiesWithoutTransition({1003});
    EXPECT_EQ(Candy(), 0);
  }
  // In the last hour there was nothing left to spend, and the note of the hour before was cleared.
  EXPECT_FALSE(Cove().RuntimeData().HasUsedItems());
}

TEST_F(ScenesTest, AWaitActivityReplacesTheLoadUntilItIsEnded) {
  Add(1003, "rules: {hours: never, wait: true, brings: 1002}");
  Open();
  using Waiting = NSceneController::RuntimeData::OverwrittenWaitActivity;
  Waiting::Overwrite(1003, TimeSpan::FromMinutes(5));
  // Reef is requested, yet the wait activity and its companion from Cove appear. The wait is over
  // only after its five minutes have passed and its end is asked for.
  Go(2);
  EXPECT_THAT(Cast(), ElementsAre(1003, 1002));
  Clock::Advance(301);
  Waiting::EndOverwrite();
  Go(2);
  EXPECT_THAT(Cast(), ElementsAre(2001));
}

TEST_F(ScenesTest, TheRememberedSceneIsDueForAShuffleAtTheNextFullHourToTheFractionOfASecond) {
  Open();
  Clock::Set(DateTime(2030, 3, 10, 10, 23, 45, 500));
  Go(2);
  EXPECT_EQ(NSceneManager::LastSceneShuffleDate(), DateTime()) << "a locked scene stamps nothing";
  Go(1);
  // The load at 10:23:45.500 makes the shuffle due at 11:00:00.500, keeping the half second. Later
  // moments give zero rather than a negative span.
  const std::pair<DateTime, TimeSpan> cases[] = {
      {{2030, 3, 10, 10, 59, 59}, TimeSpan::FromMilliseconds(1500)},
      {{2030, 3, 10, 11, 0, 0, 400}, TimeSpan::FromMilliseconds(100)},
      {{2030, 3, 10, 11, 0, 0, 500}, TimeSpan()},
      {{2030, 3, 10, 14}, TimeSpan()},
      {{2030, 3, 10, 10, 23, 45}, TimeSpan(0, 36, 15) + TimeSpan::FromMilliseconds(500)},
  };
  for (const auto& [now, left] : cases) {
    Clock::Set(now);
    EXPECT_EQ(NSceneManager::LeftTimeForSceneShuffle(), left) << now.ToString();
  }
}

TEST_F(ScenesTest, GroupsAreSortedByDepth) {
  // The expected orders fit ten steps per unit, nearer objects higher: (2 + 0.5) * 10 is 25, and
  // (2 - 1.25) * 10 is 7.5, cut to 7.
  const Node& node = Spawn(R"(
NActivityController: {fakeOffset: 2}
children: {Far: {position: [0, 0, 1.25], SortingGroup: 0}, Near: {position: [0, 0, -0.5], SortingGroup: 0}})");
  EXPECT_EQ(node.FindChild("Far")->Get<SortingGroup>()->Order(), 7);
  EXPECT_EQ(node.FindChild("Near")->Get<SortingGroup>()->Order(), 25);
}

}  // namespace
