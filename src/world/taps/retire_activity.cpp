/*
 * Moves an activity's appear date to DateTime::Max() and keeps its end date; an unknown id changes
 * nothing and logs a warning.
 */
#include "world/taps/retire_activity.h"

#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "platform/log.h"

void RetireActivity(int activityId) {
  const NActivityData* activity = NActivityDatabase::GetActivityById(activityId);
  if (!activity) return Log::Warning("There is no activity {} to retire", activityId);
  const NExclusionDependencies& rules = activity->ExclusionDependencies();
  rules.SetAppearDateRange({DateTime::Max(), rules.AppearDateRange().EndDate()});
}
