/*
 * Gives three kinds of scene object their part in a load. One acts as it wakes, running a script
 * block and storing appear dates. The other two override OnSceneLoadStart, which they hear through
 * the listeners that the base adds on waking. Of these, one changes the date rules of its records
 * and hands the forced list on as it came, while the other adds to that list.
 */
#include "narrative/scenes/narrative_scene_objects.h"

#include <algorithm>

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "framework/time/n_time_manager.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/registry/narrative_assets.h"
#include "narrative/registry/vesk_flowchart.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NSceneObjectBase);
REGISTER_TYPE(ActivityAppearDateSetterSceneObject);
REGISTER_TYPE(VariableDateSpecificActivities);

void NSceneObjectBase::Describe(Type<NSceneObjectBase>& type) {
  type.Base<NSceneObject>().Field("flowchartIdentifier", &NSceneObjectBase::flowchartIdentifier);
  type.Field("activitiesIdsToSetTimeAppearDate", &NSceneObjectBase::activitiesIdsToSetTimeAppearDate)
      .Names("activity id");
  type.Field("hoursToAddFromFirstSetDate", &NSceneObjectBase::hoursToAddFromFirstSetDate);
}

void NSceneObjectBase::OnWake() {
  // The base call subscribes to the loads; without it this object would hear of none.
  NSceneObject::OnWake();
  // A script that is not found is logged, and the dates below are set all the same.
  if (!flowchartIdentifier.empty()) {
    flowchart = NarrativeAssets::GetActiveFlowchart(flowchartIdentifier);
    if (flowchart)
      flowchart->ExecuteBlock("SceneObjectCall");
    else
      Log::Error("There is no script called {}.", flowchartIdentifier);
  }
  if (!activitiesIdsToSetTimeAppearDate.empty()) SetActivitiesAppearDate();
}

void NSceneObjectBase::SetActivitiesAppearDate() {
  const ActivityList own = SceneData()->Activities();
  // The two lists pair up by index: with ids {7, 9} and hours {0, 24}, activity 7 appears from now
  // and 9 a day later. An id without hours, or one that the scene does not own, is logged and
  // skipped, and the rest still go on.
  for (size_t i = 0; i < activitiesIdsToSetTimeAppearDate.size(); ++i) {
    const int id = activitiesIdsToSetTimeAppearDate[i];
    if (i >= hoursToAddFromFirstSetDate.size() || std::ranges::count(own, id, &NActivityData::Id) == 0) {
      Log::Error("{} cannot date the activity {}.", GetNode().Name(), id);
    } else if (!NActivitiesAppearDates::IsDateSet(id)) {
      const DateTime start = Clock::Now().AddHours(hoursToAddFromFirstSetDate[i]);
      NActivitiesAppearDates::AddDate(id, {start, DateTime::Max()}, false);
    }
  }
  NActivitiesAppearDates::UpdateSavedData();
}

void ActivityAppearDateSetterSceneObject::Describe(Type<ActivityAppearDateSetterSceneObject>& type) {
  using Self = ActivityAppearDateSetterSceneObject;
  type.Base<NSceneObject>().Field("startDay", &Self::startDay).Field("startMonth", &Self::startMonth);
  type.Field("endDay", &Self::endDay)
      .Field("endMonth", &Self::endMonth)
      .Field("activities", &Self::activities);
}

ForcedActivities ActivityAppearDateSetterSceneObject::OnSceneLoadStart(
    ForcedActivities overwrittenActivities) {
  for (const NActivityData* activity : Activities())
    activity->ExclusionDependencies().SetAppearDateRange({StartDate(), EndDate()});
  return overwrittenActivities;
}

void VariableDateSpecificActivities::Describe(Type<VariableDateSpecificActivities>& type) {
  type.Base<NSceneObject>().Field("dateID", &VariableDateSpecificActivities::dateID);
  type.Field("activitiesToAdd", &VariableDateSpecificActivities::activitiesToAdd);
}

ForcedActivities VariableDateSpecificActivities::OnSceneLoadStart(ForcedActivities overwrittenActivities) {
  // A load with nothing forced comes in as none, but leaves here as a list, perhaps an empty one.
  std::vector<int> forced = overwrittenActivities.value_or(std::vector<int>());
  // Strictly before: at the stored moment itself nothing more is forced.
  if (TimeManager::NTimeManager::CurrentTime() <
      SaveManager::GetPersistentVariable<DateTime>("Dates", dateID))
    for (const NActivityData* activity : RecordsOf(activitiesToAdd)) forced.push_back(activity->Id());
  return forced;
}

}  // namespace Quenlow::NarrativeEngine
