#pragma once

#include <string>

#include "engine/data/enum_info.h"
#include "platform/date_time.h"

class NotificationManager;

// What the device tells a player who is away: that the shells are ready, that the island is still there, and
// whatever a story has planned.
namespace Reminders {

enum class TriggerName { None, Daisy, Boaris, Store, Gigi, Dazi, Gogo };
DESCRIBE_ENUM(TriggerName, None, Daisy, Boaris, Store, Gigi, Dazi, Gogo);

enum class Tiers { None, Tier1, Tier2, Tier3 };
DESCRIBE_ENUM(Tiers, None, Tier1, Tier2, Tier3);

// "Notification_Daisy_Tier1": both the preference that holds a story reminder's date, and its text's key.
std::string KeyOf(TriggerName name, Tiers tier);

// Cancels every reminder and schedules them afresh. Story reminders that are past are forgotten.
void Reschedule(NotificationManager& notifications, TimeSpan untilHarvest);

}  // namespace Reminders
