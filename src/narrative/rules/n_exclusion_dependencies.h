#pragma once

#include "narrative/calendar/n_date_modifier.h"
#include "narrative/calendar/n_date_range.h"
#include "narrative/calendar/n_time_interval.h"
#include "narrative/rules/item_references.h"
#include "narrative/rules/n_activity_sm_variable.h"
#include "narrative/rules/n_tutorial_activity_member.h"

namespace Quenlow::NarrativeEngine {

// One activity's rules: when it may appear, how likely it is, and which others it brings, needs or keeps
// away. They never change in play; the appear date is only reached through them. See docs/activities.md.
class NExclusionDependencies {
 public:
  enum class AvailabilityMode { Always, WaitForAppearDateSet };
  // OnlyShowThis lets it be the wait activity.
  enum class AppearMode { Default, OnlyShowThis };
  // What clears the appear date's "recently changed" mark.
  enum class PriorityRemoveTrigger { Appearing, Interaction, DoNotRemove = 10 };
  enum class DateModifierMode { Instance, Preset };

  static void Describe(Type<NExclusionDependencies>& type);
  explicit NExclusionDependencies(NActivityData* activityData) : activityData(activityData) {}
  // For the owner's check hook.
  void Check(Checker& check) const;

  // Whether the activity may be a candidate now.
  bool IsUnlocked() const;
  bool IsUnlockedBasedOnItems() const;
  bool IsUnlockedBasedOnSaveManagerVariables() const;

  // Gives the activities of the first member that is active.
  bool CheckForTutorialMembers(ActivityList& requiredActivities) const;
  // Whether all that it needs is among the candidates. Appends itself, and then those, to the last list.
  bool CheckRequiredActivities(const ActivityList& candidates, const ActivityList& excludedActivities,
                               ActivityList& allRequiredActivities) const;
  // False when it would keep away one that is required. Gives the candidates that it keeps away.
  bool CheckExcludedActivities(const ActivityList& candidates, const ActivityList& requiredActivities,
                               ActivityList& allExcludedActivities) const;

  // The setters save at once.
  bool AppearDateSet() const;
  NDateRange AppearDateRange() const;
  void SetAppearDateRange(NDateRange range) const;
  bool AppearDateRecentlyChanged() const;
  void SetAppearDateRecentlyChanged(bool value) const;

  NActivityData* ActivityData() const { return activityData; }
  bool AlwaysShow() const { return alwaysShow; }
  // In percent.
  int ShowProbability() const { return showProbability; }
  bool PrioritizeWhenAppearDateChange() const { return prioritizeWhenAppearDateChange; }
  bool PrioritizeWhenDateModifierIsInRange() const { return prioritizeWhenDateModifierIsInRange; }
  PriorityRemoveTrigger PriorityRemoveTriggerType() const { return priorityRemoveTrigger; }
  AppearMode AppearModeType() const { return appearMode; }
  DateModifierMode DateModifierModeType() const { return dateModifierMode; }
  const std::vector<NTutorialActivityMember>& TutorialMembers() const { return tutorialMembers; }
  // Its companions, which come and go with it.
  ActivityList OverwrittenActivities() const { return RecordsOf(overwrittenActivities); }
  ActivityList ExcludedActivities() const { return RecordsOf(excludedActivities); }
  ActivityList RequiredActivities() const { return RecordsOf(requiredActivities); }
  ActivityList OptionalRequiredActivities() const { return RecordsOf(optionalRequiredActivities); }
  const Conditions& RequiredSMVariables() const { return requiredSMVariables; }
  const Conditions& OptionalSMVariables() const { return optionalSMVariables; }
  const std::vector<NActivityConsumableInventoryItem>& ConsumableItems() const { return consumableItems; }
  const std::vector<NActivityInventoryItem>& ExcludedItems() const { return excludedItems; }
  const std::vector<NActivityRequiredInventoryItem>& RequiredItems() const { return requiredItems; }
  NDateModifierPreset* DateModifierPreset() const { return dateModifierPreset.Get(); }
  const NDateModifier& DateModifier() const { return dateModifier; }
  const NTimeInterval& TimeInterval() const { return timeInterval; }

  bool HasTutorialMembers() const { return !tutorialMembers.empty(); }
  bool HasOverwrittenActivities() const { return !overwrittenActivities.empty(); }
  bool HasExcludedActivities() const { return !excludedActivities.empty(); }
  bool HasRequiredActivities() const { return !requiredActivities.empty(); }
  bool HasOptionalRequiredActivities() const { return !optionalRequiredActivities.empty(); }
  bool HasConsumableItems() const { return !consumableItems.empty(); }
  bool HasActivityExclusions() const { return HasExcludedActivities() || HasRequiredActivities(); }
  bool HasItemsExclusions() const {
    return HasConsumableItems() || !excludedItems.empty() || !requiredItems.empty();
  }

  // Whether it can be drawn at any hour of any day, whatever the player has done.
  bool IsUnconditional() const;

 private:
  bool IsInSeason(DateTime now) const;
  bool IsUnlockedByOptionalVariables() const { return AnyHolds(optionalSMVariables); }
  static ActivityList GetAllRequiredActivitiesRecursively(const NActivityData& activity);
  static ActivityList GetAllExcludedActivitiesRecursively(const NActivityData& activity);

  NActivityData* activityData;
  bool alwaysShow = true;
  int showProbability = 0;
  AvailabilityMode availabilityMode = AvailabilityMode::Always;
  bool prioritizeWhenAppearDateChange = false;
  PriorityRemoveTrigger priorityRemoveTrigger = PriorityRemoveTrigger::Appearing;
  AppearMode appearMode = AppearMode::Default;
  std::vector<NTutorialActivityMember> tutorialMembers;
  ActivityHandles overwrittenActivities;
  ActivityHandles excludedActivities;
  ActivityHandles requiredActivities;
  ActivityHandles optionalRequiredActivities;
  Conditions requiredSMVariables;
  Conditions optionalSMVariables;
  std::vector<NActivityConsumableInventoryItem> consumableItems;
  std::vector<NActivityInventoryItem> excludedItems;
  std::vector<NActivityRequiredInventoryItem> requiredItems;
  bool prioritizeWhenDateModifierIsInRange = false;
  DateModifierMode dateModifierMode = DateModifierMode::Instance;
  Handle<NDateModifierPreset> dateModifierPreset;
  NDateModifier dateModifier;
  NTimeInterval timeInterval;
};
DESCRIBE_ENUM(NExclusionDependencies::AvailabilityMode, Always, WaitForAppearDateSet);
DESCRIBE_ENUM(NExclusionDependencies::AppearMode, Default, OnlyShowThis);
DESCRIBE_ENUM(NExclusionDependencies::PriorityRemoveTrigger, Appearing, Interaction, DoNotRemove);
DESCRIBE_ENUM(NExclusionDependencies::DateModifierMode, Instance, Preset);

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NExclusionDependencies;
