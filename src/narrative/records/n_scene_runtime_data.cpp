/*
 * Keeps a scene's remembered state in memory, fetches it from the save on first use and writes it
 * back after changes. Reads and setters go through Loaded, and the list operations end in Store.
 * Nothing is written unless the save already has a variable with this guid.
 */
#include "narrative/records/n_scene_runtime_data.h"

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "narrative/calendar/n_activities_appear_dates.h"
#include "narrative/records/activity_list.h"

namespace Quenlow::NarrativeEngine {

void NSceneRuntimeData::SavedData::Describe(Type<SavedData>& type) {
  type.Field("overwrittenActivities", &SavedData::overwrittenActivities);
  type.Field("overwrittenActivitiesWithoutRandom", &SavedData::overwrittenActivitiesWithoutRandom);
  type.Field("priorityActivities", &SavedData::priorityActivities);
  type.Field("seedStepSinceLastLoad", &SavedData::seedStepSinceLastLoad)
      .Field("usedItems", &SavedData::usedItems);
}

void NSceneRuntimeData::Describe(Type<NSceneRuntimeData>& type) {
  type.Field("guid", &NSceneRuntimeData::guid).Names("variable");
  // A record that is loaded again must fetch its state anew, so the flag does not survive loading.
  type.AfterLoad([](NSceneRuntimeData& runtimeData) { runtimeData.initialized = false; });
}

::Guid NSceneRuntimeData::Guid() const { return ::Guid::Parse(guid).value_or(::Guid()); }

NSceneRuntimeData::SavedData& NSceneRuntimeData::Loaded() const {
  // exchange returns the old flag while setting it, so the fetch runs once until a load clears the
  // flag.
  if (!std::exchange(initialized, true)) data = SaveManager::GetPersistentVariable<SavedData>(Guid());
  return data;
}

void NSceneRuntimeData::Write() const {
  if (SaveManager::ExistPersistentVariable(Guid())) SaveManager::SetPersistentVariable(Guid(), data);
}

void NSceneRuntimeData::Store(List list, Ids ids) {
  // Loaded() matters even though this list is replaced: it fills in the other fields, which Write
  // saves along with it.
  Loaded().*list = std::move(ids);
  Write();
}

void NSceneRuntimeData::Insert(List list, Ids ids) {
  if (ids.empty()) return;
  // The parameter is a copy that grows at its end: inserting {5, 6} into {6, 7} stores {5, 6, 6,
  // 7}.
  Append(ids, Data().*list);
  Store(list, std::move(ids));
}

void NSceneRuntimeData::Remove(List list, const Ids& ids) {
  Ids rest = Data().*list;
  if (rest.empty()) return;
  // Removing {4} from {4, 2, 4} leaves {2, 4}. An id that is not listed is passed over.
  for (const int id : ids)
    if (const auto found = std::ranges::find(rest, id); found != rest.end()) rest.erase(found);
  Store(list, std::move(rest));
}

void NSceneRuntimeData::SetSeedStepSinceLastLoad(int step) {
  Loaded().seedStepSinceLastLoad = step;
  Write();
}

void NSceneRuntimeData::ClearActivitiesData() {
  // The seed step and the used items stay as they are; ResetData clears those too.
  SetOverwrittenActivities({});
  SetOverwrittenActivitiesWithoutRandom({});
  SetPriorityActivities({});
}

void NSceneRuntimeData::AddUsedItem(int itemId) {
  Loaded().usedItems.push_back(itemId);
  Write();
}

void NSceneRuntimeData::ResetData(bool forceReset) {
  // Must come before data is replaced. It also makes Loaded set its flag, so that a later first
  // read does not fetch over the reset state.
  Ids priorities = PriorityActivities();
  // Unforced, {3, 8} with only 8 recently changed becomes {8}; forced, the list ends up empty.
  std::erase_if(priorities,
                [&](int id) { return forceReset || !NActivitiesAppearDates::GetRecentlyChangedState(id); });
  // Fields that are not named return to their defaults, so both overwritten lists, the seed step
  // and the used items are cleared here.
  data = {.priorityActivities = std::move(priorities)};
  Write();
}

}  // namespace Quenlow::NarrativeEngine
