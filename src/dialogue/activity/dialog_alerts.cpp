#include "dialogue/activity/dialog_alerts.h"

#include <algorithm>

#include "framework/time/n_time_manager.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace DialogAlerts {
namespace {

constexpr std::string_view kDatePrefix = "DialogAlertDate-";

std::string FlagKey(std::string_view id) { return "DialogAlert-" + std::string(id); }
std::string DateKey(std::string_view id) { return std::string(kDatePrefix) + std::string(id); }

// A snooze that has ended reads as none, yet every activity tapped once would keep one for good. A day's
// grace leaves a snooze to a clock that is set back, as by a change of time zone.
void ForgetOldSnoozes() {
  const DateTime longAgo = std::min(Clock::Now(), NTimeManager::CurrentTime()).AddDays(-1);
  for (const std::string& key : Preferences::Keys(kDatePrefix)) {
    const auto value = Preferences::Find(key);
    const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
    // A damaged date is left for its own badge to tell of.
    const auto date = text ? DateTime::Parse(*text) : std::nullopt;
    if (date && *date < longAgo) Preferences::DeleteKey(key);
  }
}

}  // namespace

void MakePermanent(std::string_view id) {
  Preferences::SetInt(FlagKey(id), 1);
  Preferences::SetString(DateKey(id), DateTime::Min().ToString());
}

void Discard(std::string_view id) {
  if (!Preferences::HasKey(FlagKey(id))) return;
  Preferences::DeleteKey(FlagKey(id));
  Preferences::DeleteKey(DateKey(id));
}

bool IsAskedFor(std::string_view id) { return Preferences::GetInt(FlagKey(id)) == 1; }

void Snooze(std::string_view id) {
  ForgetOldSnoozes();
  Preferences::SetString(DateKey(id), Clock::Now().AddHours(1).ToString());
}

DateTime SnoozedUntil(std::string_view id) {
  return Preferences::GetDate(DateKey(id)).value_or(DateTime::Min());
}

bool IsSnoozed(std::string_view id) { return NTimeManager::CurrentTime() < SnoozedUntil(id); }

}  // namespace DialogAlerts
