#pragma once

#include <string_view>

#include "platform/date_time.h"

// What is stored about the badges that float over activities with something new to say. An id is an
// activity's, in decimal.
namespace DialogAlerts {

// The badge shows whenever the activity is spawned, starting now.
void MakePermanent(std::string_view id);
void Discard(std::string_view id);
bool IsAskedFor(std::string_view id);

// For an hour.
void Snooze(std::string_view id);
DateTime SnoozedUntil(std::string_view id);
bool IsSnoozed(std::string_view id);

}  // namespace DialogAlerts
