/*
 * Looks up scenes and activities in the one database record, and keeps a latch that tells whether
 * an asset is being made. The scene and activity lookups go through Scenes, which falls back to an
 * empty list when the record can't be loaded, so a missing database gives null results and a
 * logged error. The searches are linear and the first match wins.
 */
#include "narrative/records/n_activity_database.h"

#include "engine/data/describe.h"
#include "narrative/authoring/creation_infos.h"
#include "narrative/authoring/narrative_engine_utility.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_scene_data.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NActivityDatabase);

namespace {

struct CreationLatch {
  bool creating = false;
  double unlockTime = 0;
};

// Elements are dereferenced to read the key, so the list must hold no null.
template <class Records, class Key, class KeyOf>
auto* FirstWith(const Records& records, const Key& key, KeyOf keyOf) {
  const auto found = std::ranges::find(records, key, keyOf);
  // Points at the record, not at the list's element, so it stays good when the list was a
  // temporary.
  return found == records.end() ? nullptr : &**found;
}

}  // namespace

void NActivityDatabase::Describe(Type<NActivityDatabase>& type) {
  type.Field("scenes", &NActivityDatabase::scenes).Check(&NActivityDatabase::Check);
  // One that is missing has been reported by now.
  type.AfterLoad([](NActivityDatabase& database) { std::erase(database.scenes, nullptr); });
}

NActivityDatabase* NActivityDatabase::Instance() {
  auto* database = Resources::Load<NActivityDatabase>(kDataPathInResources);
  if (!database) Log::Error("{} doesn't exist in {}", "ActivityDatabase", kDataFullPath);
  return database;
}

const std::vector<Handle<NSceneData>>& NActivityDatabase::Scenes() {
  // Static because a reference to it is returned.
  static const std::vector<Handle<NSceneData>> kNone;
  const NActivityDatabase* database = Instance();
  return database ? database->scenes : kNone;
}

NSceneData* NActivityDatabase::GetSceneById(int id) { return FirstWith(Scenes(), id, &NSceneData::Id); }

NSceneData* NActivityDatabase::GetSceneByName(std::string_view name) {
  return FirstWith(Scenes(), name, &NSceneData::DataName);
}

NActivityData* NActivityDatabase::GetActivityById(int id) {
  // Id 1005 gives scene 1, whose activities are then searched for the whole 1005.
  const NSceneData* scene = GetSceneById(id / NActivityData::kIdsPerScene);
  return scene ? FirstWith(scene->Activities(), id, &NActivityData::Id) : nullptr;
}

NActivityData* NActivityDatabase::GetActivityByName(std::string_view name) {
  return FirstWith(GetAllActivities(), name, &NActivityData::DataName);
}

ActivityList NActivityDatabase::GetAllActivities() {
  ActivityList all;
  for (const Handle<NSceneData>& scene : Scenes()) Append(all, scene->Activities());
  return all;
}

std::string NActivityDatabase::ValidateName(const std::string& name, const std::vector<std::string>& names) {
  return NarrativeEngineUtility::ValidateAssetName(name, names);
}

std::vector<NActivityContentTemplate*> NActivityDatabase::FindActivityContentTemplatesByType(
    const NActivityType& type) {
  // The list opens with a null entry, so it is never empty and real templates start at index 1.
  std::vector<NActivityContentTemplate*> found{nullptr};
  for (auto* content : Resources::LoadAll<NActivityContentTemplate>("Prefabs/ActivityContentTemplates"))
    if (content->ActivityType() == type) found.push_back(content);
  return found;
}

bool NActivityDatabase::CreatingAsset() {
  CreationLatch& latch = RunState<CreationLatch>();
  // The latch is cleared here, on being asked, as no timer runs.
  if (Clock::RealSeconds() >= latch.unlockTime) latch.creating = false;
  return latch.creating;
}

// True latches with no time limit. False only starts a wait of 5 seconds: called at 100, it leaves
// CreatingAsset giving true until 105, and another true in between cancels the wait.
void NActivityDatabase::SetCreatingAsset(bool value) {
  CreationLatch& latch = RunState<CreationLatch>();
  latch.creating |= value;
  latch.unlockTime = value ? std::numeric_limits<double>::infinity() : Clock::RealSeconds() + 5;
}

}  // namespace Quenlow::NarrativeEngine
