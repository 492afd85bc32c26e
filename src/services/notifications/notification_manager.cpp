/*
 * Schedules and cancels notifications on the device. Both forms of CreateNotification end in
 * ScheduleIfAllowed, which checks the player's settings and the date and fills in defaults. A
 * request that fails these checks is dropped without a message, so callers cannot tell.
 */
#include "services/notifications/notification_manager.h"

#include "engine/data/describe.h"
#include "platform/clock.h"
#include "platform/local_notifications.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace {

void ScheduleIfAllowed(DateTime now, DateTime date, std::string_view message, std::string_view title,
                       std::string_view soundName) {
  const bool locked = Preferences::GetInt(NotificationManager::kLockKey) == 1;
  // The default of 1 means that notifications are on until the switch is stored as 0.
  const bool switchedOff = Preferences::GetInt(NotificationManager::kSwitchKey, 1) == 0;
  // Only a date in the past is refused; one equal to now still goes through.
  if (locked || switchedOff || now > date) return;
  LocalNotifications::Schedule({.title = std::string(title),
                                .body = std::string(message.empty() ? "ti tiri tiri ti ri... umh!" : message),
                                .fireDate = date,
                                .sound = std::string(soundName.empty() ? "buy_item" : soundName) + ".ogg",
                                .badge = 1});
}

}  // namespace

REGISTER_TYPE(NotificationManager);

// Scheduled notifications carry a badge of 1, and this takes it away again.
void NotificationManager::Init() { LocalNotifications::SetBadgeNumber(0); }

void NotificationManager::RegisterNotificationTypes() {
  using namespace LocalNotifications;
  Log::Debug("Registering the kinds of notification");
  Register(kBadge | kSound | kAlert);
}

void NotificationManager::UnRegisterFromNotifications() { LocalNotifications::UnregisterFromRemote(); }

void NotificationManager::CreateNotification(int secondsToWait, std::string_view message,
                                             std::string_view title, std::string_view soundName) {
  // One reading of the clock serves both values, so a wait of 0 gives equal times and is accepted.
  // A negative wait is dropped.
  const DateTime now = Clock::Now();
  ScheduleIfAllowed(now, now.AddSeconds(secondsToWait), message, title, soundName);
}

void NotificationManager::CreateNotification(DateTime date, std::string_view message, std::string_view title,
                                             std::string_view soundName) {
  ScheduleIfAllowed(Clock::Now(), date, message, title, soundName);
}

void NotificationManager::CancelNotifications() {
  LocalNotifications::ClearShown();
  LocalNotifications::CancelAll();
}
