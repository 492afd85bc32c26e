/*
 * Keeps two preferences for each id, a flag that its badge was asked for and the date its snooze
 * ends, so that a snooze can come and go without losing the flag.
 */
#include "dialogue/activity/dialog_alerts.h"

#include "framework/time/n_time_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace DialogAlerts {
namespace {

std::string FlagKey(std::string_view id) { return "DialogAlert-" + std::string(id); }
std::string DateKey(std::string_view id) { return "DialogAlertDate-" + std::string(id); }

}  // namespace

void MakePermanent(std::string_view id) {
  Preferences::SetInt(FlagKey(id), 1);
  // No current time is earlier than DateTime::Min(), so this ends a running snooze.
  Preferences::SetString(DateKey(id), DateTime::Min().ToString());
}

void Discard(std::string_view id) {
  // Only a badge that was asked for takes its snooze with it.
  if (!Preferences::HasKey(FlagKey(id))) return;
  Preferences::DeleteKey(FlagKey(id));
  Preferences::DeleteKey(DateKey(id));
}

bool IsAskedFor(std::string_view id) { return Preferences::GetInt(FlagKey(id)) == 1; }

void Snooze(std::string_view id) { Preferences::SetString(DateKey(id), Clock::Now().AddHours(1).ToString()); }

DateTime SnoozedUntil(std::string_view id) {
  return Preferences::GetDate(DateKey(id)).value_or(DateTime::Min());
}

// With no stored date the comparison is against DateTime::Min(), which means not snoozed. A snooze
// until 15:00 is over at 15:00 exactly.
bool IsSnoozed(std::string_view id) { return NTimeManager::CurrentTime() < SnoozedUntil(id); }

}  // namespace DialogAlerts
