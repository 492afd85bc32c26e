/*
 * Turns a scene's records into a cast by passing lists of entries through stages. The constructor
 * settles the forced entries first, from the ids asked for and the scene's saved priorities.
 * AutomaticFilter then draws a new cast, while Filter fits the forced entries into a given one and
 * uses only stages that take nothing from the stream. The random stages share that one stream, so
 * their order is part of the result.
 */
#include "narrative/selection/n_activities_filter.h"

#include <unordered_set>

#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/selection/hourly_draw.h"
#include "platform/log.h"

namespace Quenlow::NarrativeEngine {

namespace {

bool HasEntryFor(const Entries& entries, const NActivityData* record) {
  return std::ranges::any_of(entries, [&](const Entry& entry) { return entry->data == record; });
}

}  // namespace

NActivitiesFilter::NActivitiesFilter(NSceneData& sceneData, std::vector<int> overwrittenActivitiesIds,
                                     bool checkUnlockedItems)
    : sceneData(sceneData), overwrittenActivitiesIds(std::move(overwrittenActivitiesIds)) {
  FilterOverwrittenActivities(checkUnlockedItems);
}

void NActivitiesFilter::FilterOverwrittenActivities(bool checkUnlockedItems) {
  // Ids asked for come first and so stand ahead of the saved priorities. A record already forced
  // is not added again, even if both lists name it.
  const auto force = [&](const std::vector<int>& ids, const auto& allowed) {
    for (const int id : ids) {
      NActivityData* record = NActivityDatabase::GetActivityById(id);
      if (!record)
        Log::Warning("There is no activity {} to force", id);
      else if (!HasEntryFor(overwrittenActivities, record) && allowed(record->ExclusionDependencies()))
        Append(overwrittenActivities, GetActivityWithOverwritten(record));
    }
  };
  force(overwrittenActivitiesIds,
        [&](const auto& rules) { return !checkUnlockedItems || rules.IsUnlockedBasedOnItems(); });
  // Refused only if the activity is locked and its rules set PrioritizeWhenAppearDateChange; a
  // locked one without that flag is still forced.
  force(sceneData.RuntimeData().PriorityActivities(),
        [](const auto& rules) { return rules.IsUnlocked() || !rules.PrioritizeWhenAppearDateChange(); });
}

Entries NActivitiesFilter::GetActivityWithOverwritten(NActivityData* activityData) {
  Entries entries{Activity::WithCompanions(activityData)};
  for (NActivityData* companion : activityData->ExclusionDependencies().OverwrittenActivities())
    entries.push_back(Activity::Alone(companion));
  return entries;
}

std::optional<ActivityList> NActivitiesFilter::AutomaticFilter(bool onlyLoadOverwrittenActivities) {
  if (sceneData.ActivityCount() == 0) {
    Log::Error("No Activities to show, make sure the activities are properly loaded the for Scene {}",
               sceneData.DataName());
    return std::nullopt;
  }
  Entries candidates = onlyLoadOverwrittenActivities ? Entries() : GetUnlockedActivities();
  if (ActivityList tutorial;
      !overwrittenActivities.empty() && FilterCandidatesByTutorialActivities(candidates, tutorial)) {
    SelectionState::SetFilterResult(FilterType::FullResult, candidates, {});
    return tutorial;
  }

  Entries removed;
  FilterCandidatesByPrioritizedActivitiesFromDate(candidates, removed);
  FilterCandidatesByShowProbability(candidates, removed);
  FilterCandidatesByCharacterGroupType(candidates, removed);
  // Has to come before the next stage, which keeps the first entry to show a character. This is
  // also where the forced entries join the candidates, at the front.
  candidates = ShuffleCandidates(std::move(candidates));
  FilterCandidatesBySameCharacters(candidates, removed);
  FilterCandidatesByShowableCandidates(candidates, removed);
  VerifyRequiredCharacters(candidates);
  SelectionState::SetFilterResult(FilterType::FullResult, candidates, removed);
  return RecordsOf(candidates);
}

ActivityList NActivitiesFilter::Filter(const ActivityList& activitiesData, ActivityList& removedActivities) {
  Entries candidates = overwrittenActivities;
  Entries removed;
  for (NActivityData* record : activitiesData) {
    if (!HasEntryFor(candidates, record))
      candidates.push_back(Activity::WithCompanions(record));
    else if (std::ranges::count(overwrittenActivitiesIds, record->Id()) > 0)
      removed.push_back(Activity::WithCompanions(record));
  }
  FilterCandidatesBySameCharacters(candidates, removed);
  FilterCandidatesByShowableCandidates(candidates, removed);
  VerifyRequiredCharacters(candidates);
  removedActivities = RecordsOf(removed);
  SelectionState::SetFilterResult(FilterType::FullResult, candidates, removed);
  return RecordsOf(candidates);
}

Entries NActivitiesFilter::GetUnlockedActivities() const {
  Entries unlocked;
  for (NActivityData* record : sceneData.Activities())
    if (record->ExclusionDependencies().IsUnlocked()) unlocked.push_back(Activity::WithCompanions(record));
  SelectionState::SetFilterResult(FilterType::Unlocked, unlocked, {});
  return unlocked;
}

bool NActivitiesFilter::FilterCandidatesByTutorialActivities(const Entries& candidates,
                                                             ActivityList& activities) const {
  for (const Entries* entries : {&overwrittenActivities, &candidates})
    for (const Entry& entry : *entries) {
      // The first match, forced entries before candidates, decides the whole cast: its members
      // fill the list and the entry itself goes in front.
      if (!entry->data->ExclusionDependencies().CheckForTutorialMembers(activities)) continue;
      activities.insert(activities.begin(), entry->data);
      SelectionState::SetFilterResult(FilterType::Tutorial, candidates, {});
      return true;
    }
  return false;
}

void NActivitiesFilter::FilterCandidatesByShowProbability(Entries& candidates, Entries& removedActivities) {
  Entries marked;
  for (const Entry& entry : candidates) {
    const NExclusionDependencies& rules = entry->data->ExclusionDependencies();
    if (rules.AlwaysShow()) continue;
    const float percent = static_cast<float>(HourlyDraw::Stream().Value()) * 100.0f;
    // A ShowProbability of 30 drops draws up to 70 and keeps those above, so 0.5 goes and 0.9
    // stays. An AlwaysShow entry has been passed over before the draw and uses up no number.
    if (percent <= static_cast<float>(100 - rules.ShowProbability())) marked.push_back(entry);
  }
  TakeOut(marked, candidates, removedActivities);
  SelectionState::SetFilterResult(FilterType::ShowProbability, candidates, marked);
}

Entries NActivitiesFilter::ShuffleCandidates(Entries pool) const {
  Entries output = overwrittenActivities;
  std::unordered_set<const NActivityData*> placed;
  for (const Entry& entry : output) placed.insert(entry->data);

  while (!pool.empty()) {
    // Each turn draws and removes one entry, even one already placed, so a pool of three takes
    // exactly three draws, from ranges of 3, 2 and 1.
    const auto drawn = pool.begin() + HourlyDraw::Stream().Range(0, static_cast<int>(pool.size()));
    if (placed.insert((*drawn)->data).second) {
      AppendWithCompanions(output, *drawn);
      // Companions came in with their entry, so their own entries in the pool are passed over when
      // drawn.
      for (const Entry& companion : (*drawn)->linkedData) placed.insert(companion->data);
    }
    pool.erase(drawn);
  }
  SelectionState::SetFilterResult(FilterType::Shuffle, output, {});
  return output;
}

void NActivitiesFilter::FilterCandidatesByShowableCandidates(Entries& candidates,
                                                             Entries& removedActivities) const {
  const ActivityList records = RecordsOf(candidates);
  ActivityList accepted = RecordsOf(overwrittenActivities);
  ActivityList excluded;
  Entries takenOut;

  // Leaves both lists as they were when it refuses.
  const auto accept = [&](const NActivityData& record) {
    const NExclusionDependencies& rules = record.ExclusionDependencies();
    ActivityList chain, keptAway;
    // A record already accepted, as forced ones are from the start, skips the test of its
    // requirements but not that of its exclusions.
    if (!Holds(accepted, &record) && !rules.CheckRequiredActivities(records, excluded, chain)) return false;
    // Required activities join for the exclusion test and are taken back if it fails: with two
    // accepted and a chain of three, the list grows to four, then shrinks to two again.
    const size_t acceptedBefore = accepted.size();
    if (!chain.empty()) accepted.insert(accepted.end(), chain.begin() + 1, chain.end());
    if (!rules.CheckExcludedActivities(records, accepted, keptAway)) {
      accepted.resize(acceptedBefore);
      return false;
    }
    Append(excluded, keptAway);
    return true;
  };
  for (const Entry& entry : candidates)
    if (!accept(*entry->data)) AppendWithCompanions(takenOut, entry);

  for (const NActivityData* record : excluded) {
    // Records and candidates share their indices, so the position of a record finds its entry; the
    // candidates must therefore stay unchanged until TakeOut.
    const Entry& entry = candidates[std::ranges::find(records, record) - records.begin()];
    if (std::ranges::find(takenOut, entry) == takenOut.end()) AppendWithCompanions(takenOut, entry);
  }
  TakeOut(takenOut, candidates, removedActivities);
  SelectionState::SetFilterResult(FilterType::Showable, candidates, takenOut);
}

}  // namespace Quenlow::NarrativeEngine
