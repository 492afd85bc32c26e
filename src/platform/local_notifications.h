#pragma once

#include <string>
#include <vector>

#include "platform/date_time.h"

struct LocalNotification {
  std::string title;
  std::string body;
  // By the device's clock.
  DateTime fireDate;
  std::string sound;
  int badge = 0;
};

// Reminders that the device shows while the player is away. The schedule outlasts the run.
namespace LocalNotifications {

enum Kind { kBadge = 1, kSound = 2, kAlert = 4 };

void Register(int kinds);
void UnregisterFromRemote();
void SetBadgeNumber(int number);

void Schedule(const LocalNotification& notification);
const std::vector<LocalNotification>& Scheduled();
void ClearShown();
void CancelAll();

// Between frames: takes what is due off the schedule, and shows it on the desktop if the game is minimised.
void DeliverDue(bool minimised);
// After each frame, and as the run ends: writes the schedule down if it has changed.
void Keep();

}  // namespace LocalNotifications
