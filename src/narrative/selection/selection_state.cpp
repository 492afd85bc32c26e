/*
 * Keeps, for the current run, what each selection stage left and whether random activities are
 * excluded. The values sit in one run state struct, which the static accessors hand out by
 * reference or pointer. SetFilterResult replaces and logs what its stage recorded before, so a
 * pointer from GetFilterResult then shows the new lists.
 */
#include "narrative/selection/selection_state.h"

#include <map>

#include "narrative/records/n_activity_data.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

namespace {

struct LatestLoad {
  bool randomActivitiesExcluded = false;
  Handle<NSceneObject> excluder;
  std::map<FilterType, SelectionState::FilteredActivitiesResult> filterResults;
};

std::string NamesOf(const Entries& entries) {
  std::string names;
  for (const Entry& entry : entries)
    names.append(names.empty() ? "" : "\n").append(entry->data->FullDataName());
  return names;
}

}  // namespace

bool& SelectionState::RandomActivitiesExcluded() { return RunState<LatestLoad>().randomActivitiesExcluded; }

Handle<NSceneObject>& SelectionState::RandomActivitiesSceneObjectExcluder() {
  return RunState<LatestLoad>().excluder;
}

void SelectionState::SetFilterResult(FilterType type, Entries candidates, Entries removed) {
  const auto& result =
      RunState<LatestLoad>().filterResults[type] = {std::move(candidates), std::move(removed)};
  // The arguments have been moved from by now, so the names must come from the stored result.
  Log::Debug("Filter Type {}\nCandidates\n{}\n/////Removed\n{}", EnumName(type), NamesOf(result.candidates),
             NamesOf(result.removed));
}

const SelectionState::FilteredActivitiesResult* SelectionState::GetFilterResult(FilterType type) {
  const auto& results = RunState<LatestLoad>().filterResults;
  // Indexing the map would insert an empty result, and a stage that recorded nothing would look
  // like one that left nothing.
  const auto found = results.find(type);
  return found == results.end() ? nullptr : &found->second;
}

}  // namespace Quenlow::NarrativeEngine
