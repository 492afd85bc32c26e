/*
 * Steps through the tutorial by triggering and finishing its blocks, and checks the order, the
 * flags written to the save and the reports sent out. One step at a time may run: a trigger that
 * comes too early is kept until the running step finishes. CountingStep stands in for a block
 * placed in a scene and shows when scripts and events reach it.
 */
#include "narrative/tutorial/tutorial_manager.h"

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "narrative/tutorial/tutorial_block_base.h"
#include "platform/preferences.h"
#include "platform/standins/service_log.h"
#include "support/engine_test.h"

using enum TutorialKeys;

class CountingStep : public TutorialBlockBase {
 public:
  static void Describe(Type<CountingStep>& type) {
    // Makes Count callable by name, which both the onTrigger field and the script command below
    // depend on.
    type.Base<TutorialBlockBase>().Operation("Count", &CountingStep::Count);
  }
  void Count() { ++count; }
  int count = 0;
};
REGISTER_TYPE(CountingStep);

using TutorialTest = EngineTest;

TEST_F(TutorialTest, StepsRunInOrderAndAreSavedUnderTheirNames) {
  int order = 0;
  for (TutorialKeys key : {IntroVideo, CabinIntro, ShellFarm, SceneChange, TownIntro, Pelican, FinishTutorial,
                           TownFirstTime, CabinFirstTime}) {
    // Only the step that is next may start, and finishing it before it was triggered is refused.
    for (const auto& [other, block] : TutorialManager::Blocks()) EXPECT_EQ(block->CanTrigger(), other == key);
    EXPECT_FALSE(TutorialManager::Finish(key));
    EXPECT_TRUE(TutorialManager::Trigger(key));
    const std::string id = std::to_string(static_cast<int>(key));
    EXPECT_TRUE(SaveManager::GetPersistentVariable<bool>("Tutorial", "Triggered_" + id));
    EXPECT_TRUE(TutorialManager::Finish(key));
    EXPECT_TRUE(SaveManager::GetPersistentVariable<bool>("Tutorial", "Finished_" + id));
    EXPECT_EQ(TutorialManager::LastFinishedBlock()->Order(), ++order);
  }
}

// The last flag is written before the listeners of its step, which note the step, have run.
TEST_F(TutorialTest, TheEndOfTheTutorialIsReportedAtTheStepBeforeIt) {
  // Set before the services are spawned, so that they find an age when they start.
  Preferences::SetInt("PlayerAge", 16);
  Spawn("{NTimeManager: {}, AnalyticsManager: {}}");
  Frames(2);
  for (TutorialKeys key :
       {IntroVideo, CabinIntro, ShellFarm, SceneChange, TownIntro, Pelican, FinishTutorial}) {
    TutorialManager::Trigger(key);
    TutorialManager::Finish(key);
  }
  EXPECT_EQ(TutorialManager::LastFinishedBlock()->Key(), FinishTutorial);

  std::vector<std::string> reports;
  for (const auto& args : ServiceLog::Calls("analytics", "LogEvent"))
    if (args.at("event") == "FTUE") reports.push_back(args.at("parameters").dump());
  ASSERT_EQ(reports.size(), 1u);
  // Seven steps were run, but the report of the end names the sixth, Pelican.
  EXPECT_THAT(reports[0], testing::EndsWith(R"("complete":"true","stepTutorial":6})"));
  const auto attributed = ServiceLog::Calls("attribution", "TrackEvent");
  ASSERT_EQ(attributed.size(), 2u);
  EXPECT_EQ(attributed[0].at("partnerParameters").dump(), R"({"Step":"6","Name":"Pelican"})");
}

TEST_F(TutorialTest, ATriggerWaitsForTheRunningStepAndARestartStopsIt) {
  bool called = false;
  TutorialManager::Trigger(IntroVideo);
  // Refused for now but not forgotten: finishing IntroVideo triggers it and runs the callback.
  EXPECT_FALSE(TutorialManager::Trigger(CabinIntro, [&] { called = true; }));
  TutorialManager::Finish(IntroVideo);
  EXPECT_TRUE(called && TutorialManager::Triggered(CabinIntro));

  Restart();
  EXPECT_TRUE(TutorialManager::Finished(IntroVideo));
  // The step was running when the restart came, so it can be triggered anew, while the finished
  // one stays finished.
  EXPECT_TRUE(TutorialManager::CanTrigger(CabinIntro));
}

TEST_F(TutorialTest, ScriptsSteerStepsInTheOrderWritten) {
  TutorialManager::Trigger(IntroVideo);
  const Handle<CountingStep> step =
      Spawn("CountingStep: {key: CabinIntro, onTrigger: Count}").Get<CountingStep>();
  Spawn(R"(
Flowchart:
  startBlock: Init
  blocks:
    Init:
      - CallTutorialBlockFunction: {blockType: CountingStep, blockFunction: Count, delay: 1}
      - SetTutorialBlockState: {key: IntroVideo, state: Finish}
      - SetTutorialBlockState: {key: CabinIntro, state: Trigger})");
  Frames(3);
  // The delay does not hold up the commands behind it. After three frames the count of 1 comes
  // from onTrigger, and the delayed call makes it 2 a second later.
  EXPECT_EQ(step->count, 1);
  Wait(1.1);
  EXPECT_EQ(step->count, 2);

  const Handle<Node> late = Spawn("CountingStep: {key: IntroVideo}");
  EXPECT_FALSE(late) << "its step is over";
}

TEST_F(TutorialTest, AFlagFollowsItsGuidWhenTheGuidChanges) {
  const TutorialBlock& intro = *TutorialManager::Blocks().at(IntroVideo);
  // A copy, yet it sees the later trigger, because it looks its value up by guid instead of
  // holding one.
  TutorialBlock::State flag = intro.triggeredState;
  EXPECT_FALSE(flag);
  ASSERT_TRUE(TutorialManager::Trigger(IntroVideo));
  EXPECT_TRUE(flag);

  flag.guid = intro.finishedState.guid;
  EXPECT_FALSE(flag);
  EXPECT_EQ(flag.Guid(), intro.finishedState.Guid());
  // A guid in braces is read as the same guid, while text that is none gives the empty one.
  flag.guid = "{" + intro.triggeredState.Guid().ToString() + "}";
  EXPECT_TRUE(flag);
  flag.guid = "not a guid";
  EXPECT_EQ(flag.Guid(), Guid());
}
