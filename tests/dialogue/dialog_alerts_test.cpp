#include "dialogue/activity/dialog_alerts.h"
#include "framework/time/n_time_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

using DialogAlertsTest = EngineTest;

// Each activity tapped once used to leave its snooze date in the save for good.
TEST_F(DialogAlertsTest, ASnoozeThatEndedOverADayAgoIsForgottenAtTheNextOne) {
  const auto dates = [] { return Preferences::Keys("DialogAlertDate-"); };
  Clock::Set(DateTime(2030, 3, 12, 9, 0));
  DialogAlerts::MakePermanent("1302");
  DialogAlerts::Snooze("1106");  // until 10:00
  Clock::Set(DateTime(2030, 3, 13, 5, 0));
  DialogAlerts::Snooze("2400");  // until 06:00 on the 13th
  Preferences::SetString("DialogAlertDate-2401", "soon");
  Clock::Set(DateTime(2030, 3, 13, 20, 0));

  // By the game's clock, two days behind, only the permanent badge's date has passed, and it reads the same
  // when missing.
  NTimeManager::OverwriteCurrentTime(TimeSpan::FromDays(-2));
  DialogAlerts::Snooze("4500");
  EXPECT_THAT(dates(), ElementsAre("DialogAlertDate-1106", "DialogAlertDate-2400", "DialogAlertDate-2401",
                                   "DialogAlertDate-4500"));

  NTimeManager::OverwriteCurrentTime({});
  DialogAlerts::Snooze("4501");
  EXPECT_THAT(dates(), ElementsAre("DialogAlertDate-2400", "DialogAlertDate-2401", "DialogAlertDate-4500",
                                   "DialogAlertDate-4501"));
  EXPECT_TRUE(DialogAlerts::IsAskedFor("1302"));
  EXPECT_FALSE(DialogAlerts::IsSnoozed("1302"));
  EXPECT_FALSE(DialogAlerts::IsSnoozed("1106"));

  // A clock set back by hours still finds the snooze of that morning.
  Clock::Set(DateTime(2030, 3, 13, 5, 30));
  EXPECT_TRUE(DialogAlerts::IsSnoozed("2400"));
}

}  // namespace
