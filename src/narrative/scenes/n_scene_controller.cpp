/*
 * Builds a scene from its template, picks the activities that appear in it, and later swaps or
 * destroys them. Load runs on the template and returns a live copy: ChooseCast gives the activity
 * list and GenerateActivities spawns it under the "Activities" node. Swaps, lookups and teardown
 * then work on that copy. Code that adds to or removes from generatedActivities must do the same
 * to generatedActivityControllers at the same index. Unload empties the scene but leaves the
 * controller, whose OnDestroy removes the node.
 */
#include "narrative/scenes/n_scene_controller.h"

#include <algorithm>

#include "engine/data/describe.h"
#include "engine/render/sprite.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_character_activity_data.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_manager.h"
#include "narrative/scenes/n_scene_object.h"
#include "narrative/selection/n_activities_filter.h"
#include "platform/log.h"
#include "services/hub/vesk.h"
#include "services/transitions/transition_controller.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NSceneController);

namespace {

template <class T>
std::vector<Handle<T>> InstantiateAll(const std::vector<Template<T>>& templates) {
  std::vector<Handle<T>> copies;
  for (const Template<T>& original : templates) {
    // A missing template is logged and skipped, so the result can be shorter than the input and
    // positions need not match.
    if (original)
      copies.emplace_back(Instantiate(*original));
    else
      Log::Error("The scene's template {} is missing.", original.Path());
  }
  return copies;
}

template <class T>
void DestroyAll(std::vector<Handle<T>>& components) {
  // The list is emptied before the first node goes, so code run by a destroy cannot find half-dead
  // handles in it.
  for (const Handle<T>& component : std::exchange(components, {}))
    if (component) component->GetNode().Destroy();
}

// True unless the rules give priority on a date change and name a trigger other than Appearing to
// end it.
bool AppearingEndsPriority(const NExclusionDependencies& rules) {
  return !rules.PrioritizeWhenAppearDateChange() ||
         rules.PriorityRemoveTriggerType() == NExclusionDependencies::PriorityRemoveTrigger::Appearing;
}

}  // namespace

NSceneController& NSceneController::Load(const ForcedActivities& overwrittenActivities,
                                         bool onlyLoadOverwrittenActivities) const {
  auto roots = InstantiateAll(SceneData()->SceneRootObjects());
  NSceneController& live = Instantiate(*this);
  live.generatedRootObjects = std::move(roots);
  // The node must exist before GenerateActivities hands it out as the parent. The cast is chosen
  // by the template while the old scene is still the current one.
  live.activitiesRoot = Node::Create("Activities");
  live.GenerateActivities(ChooseCast(overwrittenActivities, onlyLoadOverwrittenActivities));
  return live;
}

ActivityList NSceneController::ChooseCast(const ForcedActivities& overwrittenActivities,
                                          bool onlyOverwritten) const {
  // A waiting activity decides the whole cast: it comes first, its own forced activities follow,
  // and the arguments, the saved data and the draw are left alone.
  if (NActivityData* waiting = WaitActivity::ActivityData()) {
    ActivityList cast = waiting->ExclusionDependencies().OverwrittenActivities();
    cast.insert(cast.begin(), waiting);
    return cast;
  }

  NSceneRuntimeData& saved = SceneData()->RuntimeData();
  std::vector<int> forced = overwrittenActivities.value_or(std::vector<int>());
  if (onlyOverwritten) {
    saved.ClearActivitiesData();
  } else {
    saved.InsertOverwrittenActivities(forced);
    forced = saved.OverwrittenActivities();
  }

  // Coming back replays the scene's draw. A reload draws from the stream's start, yet moves the scene's step
  // on.
  const bool changed = NSceneManager::CurrentSceneId() != SceneData()->Id();
  if (changed)
    HourlyDraw::Stream().SetSeedStep(saved.SeedStepSinceLastLoad());
  else
    saved.SetSeedStepSinceLastLoad(HourlyDraw::Stream().LastStep());

  ActivityList cast = SelectActivities(forced, onlyOverwritten);
  // On a return to the scene, activities that were swapped in earlier without a reload go through
  // the filter again, since SelectActivities was not given them. On a reload they are not put
  // back.
  if (!changed || !saved.HasOverwrittenActivitiesWithoutRandom()) return cast;
  ActivityList displaced;
  return NActivitiesFilter(*SceneData(), saved.OverwrittenActivitiesWithoutRandom(), false)
      .Filter(cast, displaced);
}

NSceneController::SceneObjects NSceneController::GenerateSceneObjects() const {
  return InstantiateAll(SceneData()->SceneObjects());
}

ActivityList NSceneController::SelectActivities(const std::vector<int>& ids, bool onlyOverwritten) const {
  return NActivitiesFilter(*SceneData(), ids, true).AutomaticFilter(onlyOverwritten).value_or(ActivityList());
}

void NSceneController::GenerateActivities(const ActivityList& activities) {
  // Their art decodes while the others are made.
  for (const NActivityData* data : activities) Sprite::Prefetch(data->ResourcePath());
  for (NActivityData* data : activities) {
    const NActivityController* original = data->ActivityController();
    if (!original) {
      Log::Error("The activity {} has no template.", data->FullDataName());
      // Skipped before either list grows, so the two stay parallel.
      continue;
    }
    NActivityController& instance = original->GenerateInstance(activitiesRoot.Get());
    const NExclusionDependencies& rules = data->ExclusionDependencies();
    if (AppearingEndsPriority(rules)) rules.SetAppearDateRecentlyChanged(false);
    generatedActivityControllers.emplace_back(instance);
    generatedActivities.push_back(data);
  }
}

void NSceneController::LoadActivitiesWithoutReload(const std::vector<int>& ids) {
  // PrepareSwap runs now, before the fade, so the ids are saved even if the scene is gone when the
  // callback comes. The handle covers that case, where a captured this would dangle.
  Vesk::Transitions()->FadeIn(1, [self = Handle<NSceneController>(this), removed = PrepareSwap(ids), ids] {
    Vesk::Transitions()->FadeOut(0.5f);
    if (self) self->Swap(removed, ids);
  });
}

void NSceneController::LoadAcitivitiesWithoutTransition(const std::vector<int>& ids) {
  Swap(PrepareSwap(ids), ids);
}

ActivityList NSceneController::PrepareSwap(const std::vector<int>& ids) {
  SceneData()->RuntimeData().SetOverwrittenActivitiesWithoutRandom(ids);
  ActivityList removed;
  NActivitiesFilter(*SceneData(), ids, false).Filter(generatedActivities, removed);
  return removed;
}

void NSceneController::Swap(const ActivityList& removed, const std::vector<int>& ids) {
  for (const NActivityData* data : removed) {
    // With A, B, C spawned and B removed, B is found at index 1 and controller 1 is unloaded; a
    // swapped-in D then goes to the end, giving A, C, D. An activity that has gone since
    // PrepareSwap is passed over.
    const auto found = std::ranges::find(generatedActivities, data);
    if (found != generatedActivities.end())
      UnloadActivities({generatedActivityControllers[found - generatedActivities.begin()]});
  }
  for (int id : ids) {
    if (NActivityData* data = NActivityDatabase::GetActivityById(id))
      GenerateActivities({data});
    else
      Log::Error("There is no activity {} to swap in.", id);
  }
}

void NSceneController::Unload() {
  DestroyAll(generatedRootObjects);
  UnloadSceneObjects();
  UnloadActivities(generatedActivityControllers);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, for it may be given the list it empties.
void NSceneController::UnloadActivities(ActivityControllers controllers) {
  for (const Handle<NActivityController>& controller : controllers) {
    const auto found = std::ranges::find(generatedActivityControllers, controller);
    if (found != generatedActivityControllers.end()) {
      // The data entry goes first because its index comes from found, which the next erase
      // invalidates.
      generatedActivities.erase(generatedActivities.begin() + (found - generatedActivityControllers.begin()));
      generatedActivityControllers.erase(found);
    }
    // A controller that is not in the lists is destroyed all the same.
    if (controller) controller->GetNode().Destroy();
  }
}

void NSceneController::UnloadSceneObjects() { DestroyAll(generatedSceneObjects); }

void NSceneController::OnDestroy() {
  // The node was created apart from the controller, so it is destroyed by hand; the handle may
  // already be empty.
  if (activitiesRoot) activitiesRoot->Destroy();
}

NActivityController* NSceneController::GetGeneratedActivityControllerById(int id) const {
  for (const Handle<NActivityController>& controller : generatedActivityControllers)
    if (controller && controller->Id() == id) return controller.Get();
  return nullptr;
}

NActivityData* NSceneController::GetGeneratedActivityDataById(int id) const {
  const auto found = std::ranges::find(generatedActivities, id, &NActivityData::Id);
  return found == generatedActivities.end() ? nullptr : *found;
}

NActivityController* NSceneController::GetGeneratedActivityControllerByCharacterName(
    std::string_view name) const {
  for (const Handle<NActivityController>& controller : generatedActivityControllers) {
    const auto* data = controller ? NCharacterActivityData::From(*controller->Data()) : nullptr;
    if (data && data->HasVeskCharacter(name)) return controller.Get();
  }
  return nullptr;
}

NActivityController* NSceneController::FocusedActivity() const { return focusedActivity.Get(); }

void NSceneController::SetFocusedActivityById(int id) {
  // An id outside the cast leaves the focus as it was.
  if (GetGeneratedActivityDataById(id)) focusedActivity = GetGeneratedActivityControllerById(id);
}

void NSceneController::SetFocusedActivityByName(const std::vector<std::string>& names) {
  const auto isCharacter = [](const NActivityData* data) {
    return NCharacterActivityData::From(*data) != nullptr;
  };
  // The focus is cleared only when the cast has no character at all; if it has some but none is
  // named, the old focus stays. The order of names decides, not that of spawning: {"Zuki",
  // "Zerod"} picks Zuki even if Zerod was spawned first.
  if (std::ranges::none_of(generatedActivities, isCharacter)) focusedActivity = nullptr;
  for (const std::string& name : names) {
    if (NActivityController* found = GetGeneratedActivityControllerByCharacterName(name)) {
      focusedActivity = found;
      return;
    }
  }
}

}  // namespace Quenlow::NarrativeEngine
