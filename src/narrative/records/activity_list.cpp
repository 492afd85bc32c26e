/*
 * Turns authored handles into plain pointers, keeping their order and any duplicates, and tests a
 * list for an activity.
 */
#include "narrative/records/activity_list.h"

#include "narrative/records/n_activity_data.h"

namespace Quenlow::NarrativeEngine {

ActivityList RecordsOf(const ActivityHandles& handles) {
  ActivityList records;
  records.reserve(handles.size());
  for (const Handle<NActivityData>& handle : handles)
    if (NActivityData* record = handle.Get()) records.push_back(record);
  return records;
}

// Compares by address, not by id.
bool Holds(const ActivityList& list, const NActivityData* activity) {
  return std::ranges::find(list, activity) != list.end();
}

}  // namespace Quenlow::NarrativeEngine
