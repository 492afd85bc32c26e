/*
 * Runs short flowchart scripts through the commands that read and set an activity's appear dates,
 * call or hide activities and ask about the scene, then checks the state they leave behind. The
 * first fixture wraps the given commands in a new flowchart and expects them to finish at once, so
 * a case can read a variable straight after the run. The second writes records for two places,
 * cooks them and starts the scene manager, then counts scene loads and lists the activities
 * present. Its cases share one world, so each begins by going back to scene 1 and setting the load
 * count to zero.
 */
#include "engine/core/world.h"
#include "flowchart/flowchart.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/records_fixture.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace {

class ActivityCommandsTest : public EngineTest {
 public:
  // The block has to be finished when ExecuteBlock returns, or a caller would read a variable too
  // early; the expectation guards that. Each run spawns a new flowchart, so date and flag start
  // from their declared values.
  Flowchart& Run(const std::string& commands) {
    Node& node = Spawn("Flowchart:\n  variables: {date: {type: DateTime}, flag: true}\n  blocks: {Init: [" +
                       commands + "]}");
    Flowchart& script = *node.Get<Flowchart>();
    script.ExecuteBlock("Init");
    EXPECT_FALSE(script.HasExecutingBlocks());
    return script;
  }

  // The end, Start or End, becomes part of the command's name. The variable is set to now
  // beforehand, so a command that left it alone would not pass for one that gave Min or Max.
  DateTime Read(const std::string& end) {
    return Run("{Set: $date = now}, {GetActivity" + end +
               "AppearDate: {activityId: 1302, sourceVariable: $date}}")
        .GetDateTimeVariable("date");
  }
};

TEST_F(ActivityCommandsTest, EachEndOfAnAppearDateIsSetWithoutTheOther) {
  EXPECT_EQ(Read("Start"), DateTime::Min());
  EXPECT_EQ(Read("End"), DateTime::Max());

  const DateTime today = Clock::Today();
  Run("{Set: $date = today}, {SetActivityEndAppearDate: {activityId: 1302, mode: Custom, sourceVariable: "
      "$date}},"
      "{SetActivityStartAppearDate: {activityId: 1302, showAlertDialog: false}}");
  // The start command names neither a mode nor a variable and leaves Min there, while the end
  // keeps the date of today from the command before it.
  EXPECT_EQ(NActivitiesAppearDates::GetDate(1302), NDateRange(DateTime::Min(), today));
  EXPECT_FALSE(Preferences::HasKey("DialogAlert-1302"));

  auto& cabin = NActivityDatabase::GetSceneById(1)->RuntimeData();
  // 1302 is made a priority first, so that the command below has something to take away; the check
  // that the list is empty rests on this.
  cabin.InsertPriorityActivities({1302});
  Run("{SetActivityStartAppearDate: {activityId: 1302, mode: NeverAgain}}");
  // NeverAgain puts the start at Max, after the end of today, so the range holds no moment at all.
  EXPECT_EQ(Read("Start"), DateTime::Max());
  EXPECT_EQ(Read("End"), today);
  EXPECT_FALSE(cabin.HasPriorityActivities());
  // showAlertDialog is left out this time and both alert keys appear, the ask as 1 and its date as
  // DateTime::Min().
  EXPECT_EQ(Preferences::GetInt("DialogAlert-1302"), 1);
  EXPECT_EQ(Preferences::GetString("DialogAlertDate-1302"), DateTime::Min().ToString());

  Run("{ResetAppearDate: 1302}");
  // The restart stands between the reset and the check, so the reset has to outlast it.
  Restart();
  EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(1302));
}

TEST_F(ActivityCommandsTest, WithNothingToActOnTheyStillContinue) {
  // There is no scene and no such activity here, yet each command must hand on to the next; the
  // check inside Run covers the whole chain. Just the missing child is worth a warning.
  Run("CallActivity, {CallActivity: 1300}, CallWaitActivity, {HideActivity: 1300}, {FinishIdleAnimation: "
      "1300},"
      "{BlockRadioNoiseCommand: 1300}, {BlockSceneActivitiesInputCommand: false},"
      "{VeskStopBlockAndResetActiveDialog: Nowhere}, {AnimationSetTrigger: {activityId: 1300, childName: "
      "Lid}}");
  EXPECT_THAT(warnings, testing::ElementsAre("Couldn't find Lid child to get animator"));
}

TEST_F(ActivityCommandsTest, TestsOfTheSceneFailWithoutOneUnlessTheyAreUnset) {
  // The flag starts as true, so false shows that the command wrote it or took its else branch. The
  // last case names no scene and keeps true, so its else branch was not taken.
  const std::pair<std::string, bool> cases[] = {
      {"{CheckActivityInScene: {activityIDToCheck: 1300, existVariable: $flag}}", false},
      {"{CheckIfExistActivity: {activityId: 1300, sourceVariable: $flag}}", false},
      {"{CheckCurrentSceneCommand: 2, then: [], else: [{Set: $flag = false}]}", false},
      {"{CheckCurrentSceneCommand: {}, then: [], else: [{Set: $flag = false}]}", true}};
  for (const auto& [command, holds] : cases)
    EXPECT_EQ(Run(command).GetBooleanVariable("flag"), holds) << command;
}

// A cove and a reef, each with one activity that is always there and one that only comes when it is called.
// The reef also has one to wait for.
class SceneCommandsTest : public RecordsTest {
 protected:
  SceneCommandsTest() {
    Write("SaveManager/Variables/Dates",
          "variables: [{name: LastLoad, type: DateTime, id: f26554ba-e297-4a67-8884-7d340fc6b222}]");
    Write("SaveManager/CollectionsNew",
          "{record: SaveController, Collections: [Activities, Items, Diary, User, Tutorial, Dates]}");
    Write("Activities/Reef/2003_No2003",
          "{rules: {hours: never, wait: true}}\n---\nas: ./Look\nNActivityController:\n");
    for (const auto& [name, id] : {std::pair{"Cove", 1}, std::pair{"Reef", 2}}) {
      Write("Places/" + std::string(name),
            fmt::format("record: NSceneData\nid: {1}\nsceneController: Places/{0}/Root\n---\nas: ./Root\n"
                        "NSceneController: {{sceneData: Places/{0}}}\n",
                        name, id));
      // An id is the place's id times 1000 plus a local number, so Reef, with id 2, gets 2001 and
      // 2002. The second has no hours of its own and stays away unless a script names it.
      for (const auto& [local, rules] : {std::pair{1, ""}, std::pair{2, "rules: {hours: never}"}})
        Write(fmt::format("Activities/{0}/{1}_No{1}", name, id * 1000 + local),
              fmt::format("{{{}}}\n---\nas: ./Look\nNActivityController:\n", rules));
    }
    Cook();
    Spawn("{Vesk: {enabled: false, transitionManager: .}, TransitionController: {}}");
    NSceneManager::Initialize();
    NSceneManager::OnSceneLoadEnd().Add([this](NSceneController&, const ForcedActivities&) { ++loads; });
  }

  // The ids are sorted, so a case can list its cast in ascending order whatever order the world
  // finds them in.
  static std::vector<int> Cast() {
    std::vector<int> ids;
    for (const auto* activity : World::FindAll<NActivityController>()) ids.push_back(activity->Id());
    std::ranges::sort(ids);
    return ids;
  }

  int loads = 0;
};

TEST_F(SceneCommandsTest, ScriptsChangeReloadOrKeepTheSceneAsTheyAsk) {
  // Loads tell apart two ways to the same cast: with _keepActivities 1002 joins 1001 in the
  // running scene, without it the scene is loaded once more.
  const struct {
    std::string commands;
    int loads, scene;
    std::vector<int> cast;
  } cases[] = {
      {"{CallActivity: {_activityID: [1002], _keepActivities: true}}", 0, 1, {1001, 1002}},
      {"{CallActivity: [1002]}", 1, 1, {1001, 1002}},
      // The first decides the scene; the others go along, from wherever they are.
      {"{CallActivity: [2002, 1002]}", 1, 2, {1002, 2001, 2002}},
      {"{ChangeToScene: 2}", 1, 2, {2001}},
      {"{ChangeToScene: {_sceneID: 2, _Activities: [2002]}}", 1, 2, {2001, 2002}},
      {"CallWaitActivity", 0, 1, {1001}},
      {"{CallWaitActivity: {activityID: 2003, TimeSpan: {value: 3, type: Hours}}}", 1, 2, {2003}},
      // The wait above still holds until a script ends it, whichever activity that script names.
      {"{ResetOverwrittenWaitActivity: 1001}, ResetSeedAndReloadScene", 1, 2, {2001}},
  };
  for (const auto& [commands, expectedLoads, scene, cast] : cases) {
    // A new hour, so that nothing that an earlier case forced is shown again.
    Clock::Advance(3600);
    if (NSceneManager::CurrentSceneId() == 1)
      NSceneManager::ReloadCurrentSceneWithoutTransition({}, true);
    else
      NSceneManager::ChangeToSceneWithoutTransition(1, {}, true);
    // Cleared after the return to scene 1, so that the load of that return does not count towards
    // the case.
    loads = 0;
    Spawn("Flowchart: {blocks: {Init: [" + commands + "]}}").Get<Flowchart>()->ExecuteBlock("Init");
    Wait(2);
    EXPECT_EQ(loads, expectedLoads) << commands;
    EXPECT_EQ(NSceneManager::CurrentSceneId(), scene) << commands;
    EXPECT_EQ(Cast(), cast) << commands;
  }
}

}  // namespace
