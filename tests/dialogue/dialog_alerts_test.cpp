#include "dialogue/activity/dialog_alerts.h"
#include "framework/time/n_time_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

using DialogAlertsTest = EngineTest;

// Each badge's keys are its own: a snooze writes only its date, and a discard takes the ask and its date,
// however old the other dates are.
TEST_F(DialogAlertsTest, ASnoozeOrADiscardTouchesNoOtherBadge) {
  const auto dates = [] {
    std::vector<std::pair<std::string, std::string>> found;
    for (const std::string& key : Preferences::Keys("DialogAlertDate-"))
      found.emplace_back(key, Preferences::GetString(key));
    return found;
  };
  Clock::Set(DateTime(2030, 3, 12, 9, 0));
  DialogAlerts::MakePermanent("1082");
  DialogAlerts::MakePermanent("2400");
  DialogAlerts::Snooze("1106");
  Clock::Set(DateTime(2030, 3, 20, 9, 0));
  DialogAlerts::Snooze("2400");
  DialogAlerts::Snooze("1302");
  DialogAlerts::Discard("2400");
  // Never asked for, so nothing to discard: its snooze stays.
  DialogAlerts::Discard("1302");
  EXPECT_THAT(dates(), ElementsAre(Pair("DialogAlertDate-1082", "0001-01-01 00:00:00.0000000"),
                                   Pair("DialogAlertDate-1106", "2030-03-12 10:00:00.0000000"),
                                   Pair("DialogAlertDate-1302", "2030-03-20 10:00:00.0000000")));
  EXPECT_THAT(Preferences::Keys("DialogAlert-"), ElementsAre("DialogAlert-1082"));

  // The discarded badge is neither asked for nor snoozed, until it is made permanent again.
  EXPECT_FALSE(DialogAlerts::IsAskedFor("2400"));
  EXPECT_FALSE(DialogAlerts::IsSnoozed("2400"));
  DialogAlerts::MakePermanent("2400");
  EXPECT_TRUE(DialogAlerts::IsAskedFor("2400"));
  EXPECT_FALSE(DialogAlerts::IsSnoozed("2400"));
  EXPECT_FALSE(DialogAlerts::IsSnoozed("1082"));

  // The snooze is written by the device's clock and read by the game's.
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromDays(-8));
  EXPECT_TRUE(DialogAlerts::IsSnoozed("1106"));
}

}  // namespace
