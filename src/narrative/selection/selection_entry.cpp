/*
 * Wraps activity records in shared entries, with one level of companions taken from the activities
 * a record overwrites, and moves those entries between candidate and removed lists.
 */
#include "narrative/selection/selection_entry.h"

#include "narrative/records/n_activity_data.h"

namespace Quenlow::NarrativeEngine {

Entry SelectionEntry::Alone(NActivityData* data) {
  return std::make_shared<SelectionEntry>(SelectionEntry{data, {}});
}

Entry SelectionEntry::WithCompanions(NActivityData* data) {
  Entries companions;
  // Alone does not follow a companion's own companions, so activities that overwrite each other
  // cannot recurse.
  for (NActivityData* companion : data->ExclusionDependencies().OverwrittenActivities())
    companions.push_back(Alone(companion));
  return std::make_shared<SelectionEntry>(SelectionEntry{data, std::move(companions)});
}

ActivityList RecordsOf(const Entries& entries) {
  ActivityList records;
  records.reserve(entries.size());
  for (const Entry& entry : entries) records.push_back(entry->data);
  return records;
}

void AppendWithCompanions(Entries& list, const Entry& entry) {
  list.push_back(entry);
  Append(list, entry->linkedData);
}

void TakeOut(const Entries& marked, Entries& candidates, Entries& removed) {
  // Sorts a copy by pointer, so marked keeps its order for removed, and another entry for the same
  // record stays a candidate.
  Entries sorted = marked;
  std::ranges::sort(sorted);
  std::erase_if(candidates, [&](const Entry& entry) { return std::ranges::binary_search(sorted, entry); });
  Append(removed, marked);
}

}  // namespace Quenlow::NarrativeEngine
