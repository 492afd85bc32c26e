#pragma once

#include <map>
#include <optional>

#include "narrative/selection/selection_entry.h"

namespace Quenlow::Dialogue {
class VeskCharacter;
}

namespace Quenlow::NarrativeEngine {

class NSceneData;

// Chooses a scene's cast. It works on records alone and spawns nothing: make one, ask once, drop it.
//
// A cast is kept for the hour by replaying the stream, so the draws are part of the behaviour: one for each
// candidate with a chance, one for each group with the same characters, then one for each that is shuffled.
class NActivitiesFilter {
 public:
  using Activity = SelectionEntry;

  // The ids are forced in ahead of the draw. Of their rules, at most those on items are tested.
  NActivitiesFilter(NSceneData& sceneData, std::vector<int> overwrittenActivitiesIds,
                    bool checkUnlockedItems);

  // The records to spawn, in order. None, with an error, for a scene without activities.
  std::optional<ActivityList> AutomaticFilter(bool onlyLoadOverwrittenActivities);
  // Fits the forced activities into a cast without drawing, and tells which must make way.
  ActivityList Filter(const ActivityList& activitiesData, ActivityList& removedActivities);

 private:
  void FilterOverwrittenActivities(bool checkUnlockedItems);
  static Entries GetActivityWithOverwritten(NActivityData* activityData);

  // The stages, in order.
  Entries GetUnlockedActivities() const;
  bool FilterCandidatesByTutorialActivities(const Entries& candidates, ActivityList& activities) const;
  static void FilterCandidatesByPrioritizedActivitiesFromDate(Entries& candidates,
                                                              Entries& removedActivities);
  static void FilterCandidatesByShowProbability(Entries& candidates, Entries& removedActivities);
  void FilterCandidatesByCharacterGroupType(Entries& candidates, Entries& removedActivities);
  Entries ShuffleCandidates(Entries pool) const;
  static void FilterCandidatesBySameCharacters(Entries& candidates, Entries& removedActivities);
  void FilterCandidatesByShowableCandidates(Entries& candidates, Entries& removedActivities) const;
  void VerifyRequiredCharacters(Entries& candidates) const;

  NSceneData& sceneData;
  Entries overwrittenActivities;
  std::vector<int> overwrittenActivitiesIds;
  std::map<const Dialogue::VeskCharacter*, Entries> backupCharacterActivities;
};

}  // namespace Quenlow::NarrativeEngine
