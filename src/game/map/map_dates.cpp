/*
 * Looks up saved dates by name and measures them against the game clock.
 */
#include "game/map/map_dates.h"

#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"

namespace MapDates {

std::optional<DateTime> Find(std::string_view name) {
  const VariableBase* date = SaveManager::GetPersistentVariableBase(kCollection, name);
  if (!date) return std::nullopt;
  return date->GetValue<DateTime>();
}

// A date 0.9 seconds ahead gives 0 and so is due, while 1.2 seconds gives 1 and is not.
int64_t WholeSecondsUntil(DateTime date) {
  return (date - NTimeManager::CurrentTime()).Ticks() / TimeSpan::kTicksPerSecond;
}

bool IsDue(std::string_view name) {
  const std::optional<DateTime> date = Find(name);
  return date && WholeSecondsUntil(*date) <= 0;
}

}  // namespace MapDates
