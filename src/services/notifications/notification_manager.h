#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "platform/date_time.h"

// Schedules the reminders that the device shows while the player is away. It silently refuses one that is
// already past, and all of them while they are switched off or locked.
class NotificationManager : public Component {
 public:
  // The player's switch: 1 or missing for on. The spelling is that of stored preferences.
  static constexpr std::string_view kSwitchKey = "NotifcationsRegistered";
  static constexpr std::string_view kLockKey = "NOTIFLOCK";

  void Init();
  void RegisterNotificationTypes();
  void UnRegisterFromNotifications();

  // Times are the device's. A sound is named without its extension.
  void CreateNotification(int secondsToWait, std::string_view message, std::string_view title,
                          std::string_view soundName = "");
  void CreateNotification(DateTime date, std::string_view message, std::string_view title,
                          std::string_view soundName = "");
  void CancelNotifications();
};
