#include "flowchart/flowchart.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace {

class ActivityCommandsTest : public EngineTest {
 public:
  Flowchart& Run(const std::string& commands) {
    Node& node = Spawn("Flowchart:\n  variables: {date: {type: DateTime}, flag: true}\n  blocks: {Init: [" +
                       commands + "]}");
    Flowchart& script = *node.Get<Flowchart>();
    script.ExecuteBlock("Init");
    EXPECT_FALSE(script.HasExecutingBlocks());
    return script;
  }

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
  EXPECT_EQ(NActivitiesAppearDates::GetDate(1302), NDateRange(DateTime::Min(), today));
  EXPECT_FALSE(Preferences::HasKey("DialogAlert-1302"));

  auto& cabin = NActivityDatabase::GetSceneById(1)->RuntimeData();
  cabin.InsertPriorityActivities({1302});
  Run("{SetActivityStartAppearDate: {activityId: 1302, mode: NeverAgain}}");
  EXPECT_EQ(Read("Start"), DateTime::Max());
  EXPECT_EQ(Read("End"), today);
  EXPECT_FALSE(cabin.HasPriorityActivities());
  EXPECT_EQ(Preferences::GetInt("DialogAlert-1302"), 1);
  EXPECT_EQ(Preferences::GetString("DialogAlertDate-1302"), DateTime::Min().ToString());

  Run("{ResetAppearDate: 1302}");
  Restart();
  EXPECT_FALSE(NActivitiesAppearDates::IsDateSet(1302));
}

TEST_F(ActivityCommandsTest, WithNothingToActOnTheyStillContinue) {
  Run("CallActivity, {CallActivity: 1300}, CallWaitActivity, {HideActivity: 1300}, {FinishIdleAnimation: "
      "1300},"
      "{BlockRadioNoiseCommand: 1300}, {BlockSceneActivitiesInputCommand: false},"
      "{VeskStopBlockAndResetActiveDialog: Nowhere}, {AnimationSetTrigger: {activityId: 1300, childName: "
      "Lid}}");
  EXPECT_THAT(warnings, testing::ElementsAre("Couldn't find Lid child to get animator"));
}

TEST_F(ActivityCommandsTest, TestsOfTheSceneFailWithoutOneUnlessTheyAreUnset) {
  const std::pair<std::string, bool> cases[] = {
      {"{CheckActivityInScene: {activityIDToCheck: 1300, existVariable: $flag}}", false},
      {"{CheckIfExistActivity: {activityId: 1300, sourceVariable: $flag}}", false},
      {"{CheckCurrentSceneCommand: 2, then: [], else: [{Set: $flag = false}]}", false},
      {"{CheckCurrentSceneCommand: {}, then: [], else: [{Set: $flag = false}]}", true}};
  for (const auto& [command, holds] : cases)
    EXPECT_EQ(Run(command).GetBooleanVariable("flag"), holds) << command;
}

}  // namespace
