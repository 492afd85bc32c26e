#pragma once

#include <vector>

#include "engine/core/object.h"
#include "platform/guid.h"

namespace Quenlow::NarrativeEngine {

class NSceneData;

// What a scene remembers until the next hourly draw, so that it keeps its cast. Every change is saved.
class NSceneRuntimeData {
 public:
  using Ids = std::vector<int>;

  struct SavedData {
    static void Describe(Type<SavedData>& type);

    // Forced by loads, the newest first.
    Ids overwrittenActivities;
    // Swapped into the live scene.
    Ids overwrittenActivitiesWithoutRandom;
    // Forced because their appear date was set.
    Ids priorityActivities;
    // Where in the stream the scene's draw starts.
    int seedStepSinceLastLoad = 0;
    // Consumed already.
    Ids usedItems;
  };

  static void Describe(Type<NSceneRuntimeData>& type);
  explicit NSceneRuntimeData(NSceneData* sceneData) : sceneData(sceneData) {}

  NSceneData* SceneData() const { return sceneData; }
  // Of its persistent variable. Without one, the data lasts for this run only.
  ::Guid Guid() const;
  const SavedData& Data() const { return Loaded(); }

  const Ids& OverwrittenActivities() const { return Data().overwrittenActivities; }
  const Ids& OverwrittenActivitiesWithoutRandom() const { return Data().overwrittenActivitiesWithoutRandom; }
  const Ids& PriorityActivities() const { return Data().priorityActivities; }
  int SeedStepSinceLastLoad() const { return Data().seedStepSinceLastLoad; }
  const Ids& UsedItems() const { return Data().usedItems; }

  bool HasOverwrittenActivities() const { return !OverwrittenActivities().empty(); }
  bool HasOverwrittenActivitiesWithoutRandom() const { return !OverwrittenActivitiesWithoutRandom().empty(); }
  bool HasPriorityActivities() const { return !PriorityActivities().empty(); }
  bool HasUsedItems() const { return !UsedItems().empty(); }

  void SetOverwrittenActivities(Ids ids) { Store(&SavedData::overwrittenActivities, std::move(ids)); }
  void SetOverwrittenActivitiesWithoutRandom(Ids ids) {
    Store(&SavedData::overwrittenActivitiesWithoutRandom, std::move(ids));
  }
  void SetPriorityActivities(Ids ids) { Store(&SavedData::priorityActivities, std::move(ids)); }
  void SetSeedStepSinceLastLoad(int step);
  void SetUsedItems(Ids ids) { Store(&SavedData::usedItems, std::move(ids)); }

  // These go in front, also when they are listed already.
  void InsertOverwrittenActivities(const Ids& ids) { Insert(&SavedData::overwrittenActivities, ids); }
  void InsertPriorityActivities(const Ids& ids) { Insert(&SavedData::priorityActivities, ids); }
  // Each id takes out its first occurrence.
  void RemoveOverwrittenActivities(const Ids& ids) { Remove(&SavedData::overwrittenActivities, ids); }
  void RemovePriorityActivities(const Ids& ids) { Remove(&SavedData::priorityActivities, ids); }
  void ClearActivitiesData();
  void AddUsedItem(int itemId);
  // For a new draw. Unless forced, it keeps the priorities that the player has yet to meet.
  void ResetData(bool forceReset);

 private:
  using List = Ids SavedData::*;

  SavedData& Loaded() const;
  void Write() const;
  void Store(List list, Ids ids);
  void Insert(List list, Ids ids);
  void Remove(List list, const Ids& ids);

  NSceneData* sceneData;
  std::string guid;
  mutable bool initialized = false;
  mutable SavedData data;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NSceneRuntimeData;
