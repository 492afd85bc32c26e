/*
 * Checks how the game's time is made from the platform clock, an offset and a stored snapshot, and
 * how NTimeManager runs queued actions and timed tasks. The time tests set Clock or Preferences
 * and read static functions, while the queue and task tests need a spawned manager and let frames
 * or seconds pass. The last two look up day periods, with and without a provided record.
 */
#include <thread>

#include "framework/time/n_time_manager.h"
#include "framework/time/time_configuration.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class GameClockTest : public EngineTest {
 public:
  NTimeManager& Manager() { return *Spawn("{NTimeManager: {}}").Get<NTimeManager>(); }
};

TEST_F(GameClockTest, TodayCountsOnlyTheOffsetsWholeDays) {
  Clock::Set(DateTime(2024, 5, 5, 20));
  // The offset's days are cut toward zero. From 20:00 on 5 May, 12 hours lead to 08:00 on 6 May,
  // yet Today stays on the 5th; -36 hours count as one day back, the 4th.
  for (const auto& [hours, day] : {std::pair{0, 5}, {12, 5}, {36, 6}, {-23, 5}, {-36, 4}}) {
    NTimeManager::OverwriteCurrentTime(TimeSpan(hours, 0, 0));
    EXPECT_EQ(NTimeManager::CurrentTime(), Clock::Now().AddHours(hours));
    EXPECT_EQ(NTimeManager::Today(), DateTime(2024, 5, day)) << hours;
  }
}

TEST_F(GameClockTest, ASnapshotRunsOnFromItsRestore) {
  Clock::Set(DateTime(2024, 5, 6, 0, 10));
  for (const char* none : {"0001-01-01 00:00:00.0000000", "nonsense"}) {
    Preferences::SetString("SnapShotDateTime", none);
    EXPECT_EQ(NTimeManager::CurrentTime(), Clock::Now());
  }
  ExpectError("SnapShotDateTime holds \"nonsense\"");
  Preferences::SetString("SnapShotDateTime", "2020-03-01 10:00:00.0000000");
  EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2020, 3, 1, 10));

  Preferences::SetString("SnapShotRealTime", "2024-05-05 23:00:00.0000000");
  NTimeManager::OverwriteCurrentTime(TimeSpan(2, 0, 0));
  // The clock is 1:10 past the restore and the offset adds 2:00, so 10:00 becomes 13:10. Today
  // moves on to 2 March all the same, as the real date went from 5 to 6 May.
  EXPECT_EQ(NTimeManager::CurrentTime(), DateTime(2020, 3, 1, 13, 10));
  EXPECT_EQ(NTimeManager::Today(), DateTime(2020, 3, 2));
}

TEST_F(GameClockTest, QueuedActionsRunInOrderOneBatchAFrame) {
  std::vector<int> ran;
  Quenlow::TimeManager::MainThreadQueue::OfThisRun()->Add([&] { ran.push_back(1); });
  Frames();
  NTimeManager& manager = Manager();
  std::thread([&] {
    manager.ExecuteInUpdate(nullptr);
    manager.ExecuteInUpdate([&] {
      // Added while its batch runs, so it waits for the next frame. The throw after it must not
      // keep action 2 from running.
      manager.ExecuteInUpdate([&] { ran.push_back(3); });
      throw std::runtime_error("a mishap");
    });
    manager.ExecuteInUpdate([&] { ran.push_back(2); });
  }).join();
  EXPECT_TRUE(ran.empty());

  ExpectError("a mishap");
  Frames();
  EXPECT_THAT(ran, ElementsAre(1, 2));
  Frames(2);
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST_F(GameClockTest, TasksWaitWholeSecondsAndCanBeRevoked) {
  NTimeManager& manager = Manager();
  int runs = 0;
  const Action count = [&] { ++runs; };
  const auto schedule = [&](double seconds) {
    manager.ScheduleNewTask(count, NTimeManager::CurrentTime().AddSeconds(seconds));
  };
  schedule(0.9);
  EXPECT_EQ(runs, 1);

  schedule(1);
  schedule(2.7);
  // Takes away one task only, the one due after 1 second. The other has its 2.7 seconds cut to 2,
  // and the new offset does not bring it forward.
  manager.RemoveActiveTask(count);
  NTimeManager::OverwriteCurrentTime(TimeSpan(5, 0, 0));
  Wait(1.9);
  EXPECT_EQ(runs, 1);
  Wait(0.2);
  EXPECT_EQ(runs, 2);

  schedule(1);
  manager.RemoveActiveTask(count);
  Wait(2);
  EXPECT_EQ(runs, 2);
}

TEST_F(GameClockTest, PeriodsTakeTheirBlocksInAuthoredOrder) {
  using enum eDayPeriods;
  Provide("TimeConfig/TimeConfig", R"(
record: TimeConfiguration
hourDurationInMinutes: 30
dayDuration: 48
colorByPeriod: {Night: {blocksOnDay: 15}, Noon: {blocksOnDay: 0}, Day: {blocksOnDay: 30}})");
  TimeConfiguration& config = NTimeManager::Config();
  EXPECT_EQ(config.GetCurrentTimePeriod(DateTime(2024, 5, 5, 7, 59)), 15);
  // Night owns blocks 0 to 14, Noon none and Day 15 to 44, which leaves 45 to 47 without a period.
  for (const auto& [block, period] : {std::pair{-1, none}, {0, Night}, {14, Night}, {15, Day}, {45, none}})
    EXPECT_EQ(config.GetPeriobByBlockIndex(block), period) << block;

  const auto day = config.GetArrangedTimeDay();
  ASSERT_EQ(day.size(), 48u);
  EXPECT_EQ(day[44].ownerPeriod, Day);
  EXPECT_EQ(day[45].ownerPeriod, none);
}

TEST_F(GameClockTest, TheIslandsDayHasNoGaps) {
  for (int hour = 0; hour < 24; ++hour)
    EXPECT_NE(NTimeManager::Config().PeriodAt(DateTime(2030, 3, 10, hour)), eDayPeriods::none) << hour;
}

}  // namespace
