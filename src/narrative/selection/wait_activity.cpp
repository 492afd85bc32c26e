/*
 * Stores which activity takes over as wait activity, and works out the time it has left. Overwrite
 * sets the dates on the activity itself and saves only its id and an end flag as JSON.
 * ActivityData answers from a pointer kept for the run, and reads the save again only after
 * SetSavedData or ResetData has raised needsDataUpdate.
 */
#include "narrative/selection/wait_activity.h"

#include "engine/data/record_json.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

namespace {

const PersistentVariable<std::string> kOverwrittenWaitActivityData("13c909a4-f0b4-4aae-a309-578f4bbc4972",
                                                                   "Activities", "OverwrittenWaitActivity");

struct Pending {
  NActivityData* activityData = nullptr;
  bool needsDataUpdate = true;
};

TimeSpan TimeLeftOf(const NActivityData& activity) {
  const DateTime end = activity.ExclusionDependencies().AppearDateRange().EndDate();
  // Never below zero: an end at 10:00 seen at 10:05 gives zero, not minus five minutes.
  // ReadPending relies on that when it compares with an empty span.
  return std::max(end - NTimeManager::CurrentTime(), TimeSpan());
}

NActivityData* ReadPending() {
  const auto saved = WaitActivity::SavedData();
  NActivityData* activity = saved ? NActivityDatabase::GetActivityById(saved->id) : nullptr;
  // Ending takes both: with the flag set and an hour left the activity stays pending, and so it
  // does with no time left and the flag unset.
  const bool over = activity && saved->end && TimeLeftOf(*activity) == TimeSpan();
  return over ? nullptr : activity;
}

}  // namespace

void WaitActivity::Data::Describe(Type<Data>& type) { type.Field("id", &Data::id).Field("end", &Data::end); }

bool WaitActivity::Overwrite(int id, TimeSpan durationFromNow) {
  const DateTime now = NTimeManager::CurrentTime();
  return Overwrite(id, now, now + durationFromNow);
}

bool WaitActivity::Overwrite(int id, DateTime startDate, DateTime endDate) {
  const NActivityData* activity = NActivityDatabase::GetActivityById(id);
  if (!activity || activity->ExclusionDependencies().AppearModeType() !=
                       NExclusionDependencies::AppearMode::OnlyShowThis) {
    Log::Error(
        "Activity {} doesn't has AppearMode set to OnlyShowThis, set first them for overwrite as wait "
        "activity.",
        id);
    return false;
  }
  activity->ExclusionDependencies().SetAppearDateRange({startDate, endDate});
  // Saving the flag as false also cancels an earlier EndOverwrite for this activity.
  SetSavedData(Data{.id = id, .end = false});
  return true;
}

void WaitActivity::EndOverwrite() {
  if (const NActivityData* activity = ActivityData()) SetSavedData(Data{.id = activity->Id(), .end = true});
}

void WaitActivity::ResetData() {
  kOverwrittenWaitActivityData.SetValue("");
  // Without this, ActivityData would go on giving the activity it found before.
  RunState<Pending>().needsDataUpdate = true;
}

NActivityData* WaitActivity::ActivityData() {
  Pending& pending = RunState<Pending>();
  // A null result is kept too, so an absent activity is not looked up again on every call.
  if (std::exchange(pending.needsDataUpdate, false)) pending.activityData = ReadPending();
  return pending.activityData;
}

TimeSpan WaitActivity::LeftWaitTime() {
  const NActivityData* activity = ActivityData();
  return activity ? TimeLeftOf(*activity) : TimeSpan();
}

std::optional<WaitActivity::Data> WaitActivity::SavedData() {
  const std::string text = kOverwrittenWaitActivityData.Value();
  if (text.empty()) return std::nullopt;
  std::string problem;
  auto data = FromJson<Data>(text, JsonStyle::Plain, &problem);
  if (!data) Log::Error("The saved wait activity cannot be read ({}), and counts as none", problem);
  return data;
}

void WaitActivity::SetSavedData(const std::optional<Data>& data) {
  if (data) kOverwrittenWaitActivityData.SetValue(ToJson(*data));
  RunState<Pending>().needsDataUpdate = true;
}

}  // namespace Quenlow::NarrativeEngine
