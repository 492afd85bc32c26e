/*
 * Decides whether an activity may be a candidate now, and what choosing it means for the others.
 * IsUnlocked joins season, appear date, hours, items and saved variables into one answer. Against
 * a list of candidates, one check then builds the chain of activities that must come along, and
 * another lists those that must stay away; either can rule the choice out. Appear dates live in a
 * separate store under the activity's id, which is why even their setters are const.
 */
#include "narrative/rules/n_exclusion_dependencies.h"

#include "engine/data/describe.h"
#include "framework/time/n_time_manager.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records/n_activity_data.h"
#include "platform/log.h"

namespace Quenlow::NarrativeEngine {

using Rules = NExclusionDependencies;

// The activity pointer is not described, since the constructor sets it and the data does not.
void Rules::Describe(Type<Rules>& type) {
  type.Field("alwaysShow", &Rules::alwaysShow).Field("showProbability", &Rules::showProbability);
  type.Field("availabilityMode", &Rules::availabilityMode);
  type.Field("prioritizeWhenAppearDateChange", &Rules::prioritizeWhenAppearDateChange);
  type.Field("priorityRemoveTrigger", &Rules::priorityRemoveTrigger).Field("appearMode", &Rules::appearMode);
  type.Field("tutorialMembers", &Rules::tutorialMembers);
  type.Field("overwrittenActivities", &Rules::overwrittenActivities);
  type.Field("excludedActivities", &Rules::excludedActivities);
  type.Field("requiredActivities", &Rules::requiredActivities);
  type.Field("optionalRequiredActivities", &Rules::optionalRequiredActivities);
  type.Field("requiredSMVariables", &Rules::requiredSMVariables);
  type.Field("optionalSMVariables", &Rules::optionalSMVariables);
  type.Field("consumableItems", &Rules::consumableItems).Field("excludedItems", &Rules::excludedItems);
  type.Field("requiredItems", &Rules::requiredItems);
  type.Field("prioritizeWhenDateModifierIsInRange", &Rules::prioritizeWhenDateModifierIsInRange);
  type.Field("dateModifierMode", &Rules::dateModifierMode)
      .Field("dateModifierPreset", &Rules::dateModifierPreset);
  type.Field("dateModifier", &Rules::dateModifier).Field("timeInterval", &Rules::timeInterval);
}

bool Rules::IsUnlocked() const {
  // The time is read once, so season, date range and hours are judged at the same moment.
  const DateTime now = NTimeManager::CurrentTime();
  if (!IsInSeason(now)) return false;
  // In Always mode a date that was never set does not stop the activity here, but the range that
  // the store gives is still tested on the next line.
  if (availabilityMode == AvailabilityMode::WaitForAppearDateSet && !AppearDateSet()) return false;
  if (!AppearDateRange().Contains(now) || !timeInterval.TimeInRange(now)) return false;
  return IsUnlockedBasedOnItems() && IsUnlockedBasedOnSaveManagerVariables();
}

bool Rules::IsInSeason(DateTime now) const {
  if (dateModifierMode == DateModifierMode::Instance) return dateModifier.TimeInRange(now);
  // A mode that is neither Instance nor Preset sets no limit on the season.
  if (dateModifierMode != DateModifierMode::Preset) return true;
  // A missing preset hides the activity and logs an error, rather than showing it all year.
  if (dateModifierPreset) return dateModifierPreset->TimeInRange(now);
  Log::Error(
      "The activity {} has Date Modifier Mode set to Preset but there's no preset assigned. Please asign one "
      "or change the mode to Instance.",
      activityData->FullDataName());
  return false;
}

// Every required item must be met, and one unlocked excluded item is enough to refuse. Consumable
// items are not looked at here.
bool Rules::IsUnlockedBasedOnItems() const {
  return std::ranges::all_of(requiredItems, &NActivityRequiredInventoryItem::IsMet) &&
         std::ranges::none_of(excludedItems, &NActivityInventoryItem::IsUnlocked);
}

bool Rules::IsUnlockedBasedOnSaveManagerVariables() const {
  return AllHold(requiredSMVariables) && IsUnlockedByOptionalVariables();
}

// Tests every block from 0 to DayLenght() - 1, so a single hole in the hours is enough to fail.
// Only an Instance modifier without groups counts as all year; a preset does not, whatever it
// holds. Consumable items count as a condition here, although IsUnlocked does not test them.
bool Rules::IsUnconditional() const {
  for (int block = 0; block < NTimeManager::DayLenght(); ++block)
    if (!timeInterval.BlockInRange(block)) return false;
  const bool allYear = dateModifierMode == DateModifierMode::Instance && dateModifier.groups.empty();
  return allYear && alwaysShow && availabilityMode == AvailabilityMode::Always && !HasItemsExclusions() &&
         requiredSMVariables.empty() && optionalSMVariables.empty();
}

// Overwrites the list in either case, leaving it empty when no member is active.
bool Rules::CheckForTutorialMembers(ActivityList& requiredActivities) const {
  const auto active = std::ranges::find_if(tutorialMembers, &NTutorialActivityMember::GetState);
  requiredActivities = active == tutorialMembers.end() ? ActivityList() : active->Activities();
  return active != tutorialMembers.end();
}

// Walks the requirements depth first and shares one chain among all the calls. On false the chain
// may hold a partial result, so the caller must discard it.
bool Rules::CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excludedActivities,
                                    ActivityList& allRequiredActivities) const {
  if (Holds(excludedActivities, activityData)) return false;
  // Joining the chain before looking at the requirements is what ends a cycle. If A needs B and B
  // needs A, the chain grows to A, B, and then A is found in it and counts as met.
  allRequiredActivities.push_back(activityData);
  const auto canHave = [&](const NActivityData* other, ActivityList& chain) {
    if (Holds(chain, other)) return true;
    return Holds(candidates, other) &&
           other->ExclusionDependencies().CheckRequiredActivities(candidates, excludedActivities, chain);
  };

  // All of these are needed, and each adds its own requirements to the chain, so a later one may
  // already be there.
  for (const NActivityData* required : RequiredActivities())
    if (!canHave(required, allRequiredActivities)) return false;
  for (const NActivityData* option : OptionalRequiredActivities()) {
    // An option that fails must leave nothing in the chain.
    ActivityList attempt = allRequiredActivities;
    // If B is an option of A and needs C, which is no candidate, the attempt holds A and B when it
    // fails. It is dropped, and the next option starts again from A.
    if (!canHave(option, attempt)) continue;
    allRequiredActivities = std::move(attempt);
    // One option is enough; the first that works wins, so their order in the data matters.
    return true;
  }
  // Reached when no option worked, which is a failure only if there were options.
  return !HasOptionalRequiredActivities();
}

// Activities that are kept away but are no candidates are left out of the list. On false the list
// holds just those found before the conflict.
bool Rules::CheckExcludedActivities(const ActivityList& candidates, const ActivityList& requiredActivities,
                                    ActivityList& allExcludedActivities) const {
  allExcludedActivities.clear();
  for (NActivityData* excluded : GetAllExcludedActivitiesRecursively(*activityData)) {
    if (Holds(requiredActivities, excluded)) return false;
    if (Holds(candidates, excluded)) allExcludedActivities.push_back(excluded);
  }
  return true;
}

// These two look one step away, no further.
ActivityList Rules::GetAllRequiredActivitiesRecursively(const NActivityData& activity) {
  return activity.ExclusionDependencies().RequiredActivities();
}

// Joins the activity's own exclusions with those of the activities it requires: if A requires B
// and B excludes C, then A keeps C away too. Optional requirements add nothing here.
ActivityList Rules::GetAllExcludedActivitiesRecursively(const NActivityData& activity) {
  ActivityList excluded = activity.ExclusionDependencies().ExcludedActivities();
  for (const NActivityData* required : GetAllRequiredActivitiesRecursively(activity))
    Append(excluded, required->ExclusionDependencies().ExcludedActivities());
  return excluded;
}

bool Rules::AppearDateSet() const { return NActivitiesAppearDates::IsDateSet(activityData->Id()); }

NDateRange Rules::AppearDateRange() const { return NActivitiesAppearDates::GetDate(activityData->Id()); }

void Rules::SetAppearDateRange(NDateRange range) const {
  NActivitiesAppearDates::AddDate(activityData->Id(), range, true);
}

bool Rules::AppearDateRecentlyChanged() const {
  return NActivitiesAppearDates::GetRecentlyChangedState(activityData->Id());
}

void Rules::SetAppearDateRecentlyChanged(bool value) const {
  NActivitiesAppearDates::SetRecentlyChangedState(activityData->Id(), value, true);
}

}  // namespace Quenlow::NarrativeEngine
