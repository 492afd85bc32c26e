/*
 * Checks the log of service calls and the reminders that are kept between runs. Both live in the
 * data folder, and the second test reads the log to learn which reminders were shown.
 */
#include <gmock/gmock.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/fresh_run.h"
#include "platform/local_notifications.h"
#include "platform/standins/service_log.h"

namespace {

using StandInsTest = FreshRun;

TEST_F(StandInsTest, TheLogKeepsItsNewestLinesWholeWithinItsCap) {
  // A twentieth of the cap, so fifty lines are more than twice what fits and the oldest have to
  // go.
  const std::string padding(ServiceLog::kMaxBytes / 20, 'x');
  for (int number = 0; number < 50; ++number) {
    ServiceLog::Record("test", "Call", {{"number", number}, {"padding", padding + "\n\xff"}});
    ASSERT_LE(Files::ReadData("services.jsonl")->size(), ServiceLog::kMaxBytes);
  }
  const auto calls = ServiceLog::Calls("test", "Call");
  ASSERT_GT(calls.size(), 5);
  EXPECT_EQ(calls.back()["number"], 49);
  // One line break for each call: the one inside the padding must be stored escaped.
  EXPECT_EQ(std::ranges::count(*Files::ReadData("services.jsonl"), '\n'), calls.size());
}

TEST_F(StandInsTest, RemindersOutlastTheRunAndShowOnceIfTheGameIsMinimised) {
  const TemporaryFolder folder;
  Files::SetDataFolder(folder.Path());
  // As each frame ends; the second change comes while the first may still be on its way to the disk.
  for (const int hours : {1, 2, 3}) {
    LocalNotifications::Schedule({std::to_string(hours), "", Clock::Now().AddHours(hours), "pop.ogg", 1});
    if (hours != 2) LocalNotifications::Keep();
  }
  EndRunState();
  Files::SetDataFolder(folder.Path());

  // Reminder 1 falls due while the game is in front, so it is dropped unseen. Reminder 2 falls due
  // minimised and shows once, though asked for twice. Reminder 3 remains.
  for (const bool minimised : {false, true}) {
    Clock::Skip(TimeSpan::FromHours(1));
    LocalNotifications::DeliverDue(minimised);
    LocalNotifications::DeliverDue(true);
  }
  const auto shown = ServiceLog::Calls("notifications", "Show");
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0]["title"], "2");
  EXPECT_EQ(LocalNotifications::Scheduled().size(), 1);
}

}  // namespace
