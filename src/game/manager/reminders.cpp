/*
 * Clears and rebuilds the device's notifications in one pass: a shell reminder timed by the
 * harvest, a series of comeback messages, and the story dates found in Preferences. Reschedule has
 * to cancel first, because the helpers only add and would otherwise pile up duplicates.
 */
#include "game/manager/reminders.h"

#include <fmt/format.h>

#include <array>

#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "services/localisation/localisation.h"
#include "services/notifications/notification_manager.h"

namespace Reminders {
namespace {

constexpr std::string_view kTitle = "Zukiholm";
constexpr std::string_view kShellSound = "buy_item";
constexpr std::string_view kIslandSound = "shells_collect";

void ScheduleShells(NotificationManager& notifications, TimeSpan untilHarvest) {
  // Not an int: a farm that was never harvested is two thousand years overdue.
  const int64_t seconds = untilHarvest.Ticks() / TimeSpan::kTicksPerSecond;
  // From 31 seconds up, the reminder is set for the harvest itself. At 30 or less, overdue
  // included, the player gets the other text after a fixed delay.
  if (seconds > 30) {
    notifications.CreateNotification(Clock::Now().AddSeconds(static_cast<double>(seconds)),
                                     Localisation::Text("Notification_Shells_Ready"), kTitle, kShellSound);
  } else {
    notifications.CreateNotification(15, Localisation::Text("Notification_Forgot_Shells"), kTitle,
                                     kShellSound);
  }
}

void ScheduleComebacks(NotificationManager& notifications) {
  constexpr std::array kDaysAway{0.5, 1., 2., 3., 4., 5., 7., 8., 9., 10., 14., 21., 28., 56.};
  constexpr size_t kTexts = 5;
  for (size_t i = 0; i < kDaysAway.size(); ++i) {
    // The first five dates take texts 01 to 05 in order. From the sixth, five days away, a text is
    // drawn at random and may repeat.
    const size_t text = i < kTexts ? i : Random::Index(kTexts);
    notifications.CreateNotification(Clock::Now().AddDays(kDaysAway[i]),
                                     Localisation::Text(fmt::format("Notification_Comeback_{:02}", text + 1)),
                                     kTitle, kIslandSound);
  }
}

void ScheduleStory(NotificationManager& notifications, const std::string& key) {
  if (!Preferences::HasKey(key)) return;
  const auto due = Preferences::GetDate(key);
  // An empty date is dropped like a past one, so its key doesn't come up again in the next pass.
  if (due && Clock::Now() < *due)
    notifications.CreateNotification(*due, Localisation::Text(key), kTitle, kIslandSound);
  else
    Preferences::DeleteKey(key);
}

}  // namespace

std::string KeyOf(TriggerName name, Tiers tier) {
  return fmt::format("Notification_{}_{}", EnumName(name), EnumName(tier));
}

void Reschedule(NotificationManager& notifications, TimeSpan untilHarvest) {
  notifications.CancelNotifications();
  ScheduleShells(notifications, untilHarvest);
  ScheduleComebacks(notifications);
  // Gogo has to stay the last name in TriggerName, or the names after it are skipped. None counts
  // too, so 7 names and 4 tiers give 28 keys.
  for (int name = 0; name <= static_cast<int>(TriggerName::Gogo); ++name) {
    for (const Tiers tier : {Tiers::None, Tiers::Tier1, Tiers::Tier2, Tiers::Tier3})
      ScheduleStory(notifications, KeyOf(static_cast<TriggerName>(name), tier));
  }
}

}  // namespace Reminders
