/*
 * Keeps the table of scene templates and switches the running scene between them. Changes and
 * reloads go through ChangeToScene, which covers the screen, or ChangeToSceneWithoutTransition,
 * and end in DoChangeToScene. That picks LoadWaitActivity or LoadDrawnCast, which spawn the new
 * scene and hand it to MakeCurrent. The old scene is emptied first but stays current until the new
 * one is built, since the controller's Load compares their ids. The shared state sits in one
 * Switcher, whose table Initialize must fill before a change is asked for.
 */
#include "narrative/scenes/n_scene_manager.h"

#include "engine/data/resources.h"
#include "engine/render/sprite.h"
#include "framework/save/persistent_variable.h"
#include "framework/time/n_time_manager.h"
#include "narrative/activities/n_activity_controller.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/records/n_activity_database.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_object.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio/zuki_audio_controller.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"
#include "services/transitions/transition_controller.h"
#include "utility/dates/dates_manager.h"

namespace Quenlow::NarrativeEngine {

namespace {

using Cameras::Drag::CameraDrag;
using TimeManager::NTimeManager;
using Vadu_Framework::DatesManager;

constexpr char kLastSceneKey[] = "LastLoadedScene";
constexpr char kShuffleDateKey[] = "SceneShuffle";
constexpr float kCoverSpeed = 0.75f;
constexpr float kUncoverSeconds = 0.5f;
const PersistentVariable<DateTime> kLastLoadedSceneDate("f26554ba-e297-4a67-8884-7d340fc6b222", "Activities",
                                                        "LastLoadedSceneDate (Date.Now)");

struct Switcher {
  NSceneManager::SceneTable scenes;
  Handle<NSceneController> currentController;
  bool lockingAutomaticDiaries = false;
  EventOf<ForcedActivities(int, ForcedActivities)> onSceneLoadStart;
  Event<NSceneController&, const ForcedActivities&> onSceneLoadEnd;
  Event<> onSceneIsReady;
};

Switcher& State() { return RunState<Switcher>(); }

bool RequireScene(int id) {
  // Looks at the table as it is, without filling it; the at(id) lookups further on rely on this
  // check.
  const bool known = State().scenes.contains(id);
  if (!known) Log::Error("Scene with id {} not found.", id);
  return known;
}

bool RequireCurrentScene() {
  if (!State().currentController) Log::Error("No scene to reload.");
  return static_cast<bool>(State().currentController);
}

// Parsed and decoded while the wipe closes. The cast is drawn only once it has, and its art follows then.
void Prefetch(int id) {
  const NSceneData& scene = *State().scenes.at(id)->SceneData();
  for (const Template<NSceneRootObject>& root : scene.SceneRootObjects()) {
    Resources::Prefetch(root.Path());
    Sprite::Prefetch(root.Path());
  }
  for (const Template<NSceneObject>& object : scene.SceneObjects()) {
    Resources::Prefetch(object.Path());
    Sprite::Prefetch(object.Path());
  }
}

void LeaveCurrentScene(int nextId) {
  const int region = static_cast<int>(State().scenes.at(nextId)->SceneData()->OwnerRegion());
  AnalyticsManager::SendEvents("SceneLoad",
                               {{"IDScene", nextId}, {"Region", region}, {"Automatic", "False"}});
  if (nextId == NSceneManager::CurrentSceneId())
    Log::Warning("For load a scene with the same id of the current scene, use ReloadCurrentScene instead.");
  // The controller itself must outlive this call, for CurrentSceneId is read from it until
  // MakeCurrent.
  State().currentController->Unload();
}

void MakeCurrent(NSceneController& scene, NSceneController::SceneObjects objects) {
  // The new scene is in place before the old node is destroyed, so code run by the destroy already
  // sees the new one. On a first load there is no old one.
  if (const auto left = std::exchange(State().currentController, scene)) left->GetNode().Destroy();
  scene.SetGeneratedSceneObjects(std::move(objects));
}

void PlaceCamera(const NSceneController& scene) {
  if (const auto camera = Vesk::CameraDrag())
    camera->Initialize(scene.SceneData()->CameraSettings(), scene.FocusedActivity());
}

void ReadFlags(const NSceneController::SceneObjects& objects) {
  // Cleared first, so that flags from the scene being left do not linger. If several objects
  // exclude random activities, the last is kept as the excluder.
  State().lockingAutomaticDiaries = false;
  SelectionState::RandomActivitiesExcluded() = false;
  SelectionState::RandomActivitiesSceneObjectExcluder() = nullptr;
  for (const Handle<NSceneObject>& object : objects) {
    if (!object) continue;
    if (object->StopAutomaticDiaries()) State().lockingAutomaticDiaries = true;
    if (object->OnlyLoadOverwrittenActivities()) {
      SelectionState::RandomActivitiesExcluded() = true;
      SelectionState::RandomActivitiesSceneObjectExcluder() = object;
    }
  }
}

void LoadWaitActivity(const NActivityData& waiting, bool focusActivity) {
  // The waiting activity's own scene is opened, whatever id was asked for. It must be in the
  // table, since at throws for an unknown id.
  const int id = waiting.Scene()->Id();
  const NSceneController& original = *State().scenes.at(id);
  waiting.Scene()->RuntimeData().SetOverwrittenActivities({});
  NSceneManager::SetLastLoadedSceneId(id);
  auto objects = original.GenerateSceneObjects();
  State().onSceneLoadStart.Raise(id, std::vector{waiting.Id()});

  // No ids are passed, because ChooseCast takes the waiting activity by itself.
  NSceneController& scene = original.Load();
  MakeCurrent(scene, std::move(objects));
  if (const auto camera = Vesk::CameraDrag()) camera->SetRestrictPositionInsideBounds(false);
  if (!focusActivity) return;
  scene.SetFocusedActivityById(waiting.Id());
  PlaceCamera(scene);
}

// Leaves `forced` as the listeners made it.
void LoadDrawnCast(int id, ForcedActivities& forced, bool focusActivity) {
  const NSceneController& original = *State().scenes.at(id);
  // A locked scene still opens, but is not remembered as the last one.
  if (NSceneManager::GetUnlockedScenes().contains(id)) NSceneManager::SetLastLoadedSceneId(id);
  auto objects = original.GenerateSceneObjects();
  // Must come before Load, which is given the exclusion flag that this sets.
  ReadFlags(objects);
  if (const auto camera = Vesk::CameraDrag()) camera->SetDraggableDirection(CameraDrag::DragDirection::All);
  // The listeners form a chain, each getting the previous one's answer. If the first turns {3}
  // into {3, 8} and the second returns {8}, Load receives {8}.
  State().onSceneLoadStart.ForEach([&](const auto& listener) { forced = listener(id, forced); });

  NSceneController& scene = original.Load(forced, SelectionState::RandomActivitiesExcluded());
  MakeCurrent(scene, std::move(objects));
  if (!focusActivity) return;
  if (forced && !forced->empty())
    scene.SetFocusedActivityById(forced->front());
  else
    scene.SetFocusedActivityByName({"Zuki", "Zerod"});
  PlaceCamera(scene);
}

}  // namespace

DateTime NSceneManager::RuntimeData::LastLoadedSceneDate() { return kLastLoadedSceneDate.Value(); }

void NSceneManager::RuntimeData::SetLastLoadedSceneDate(DateTime value) {
  kLastLoadedSceneDate.SetValue(value);
}

void NSceneManager::Initialize() {
  SceneMusicCues::Get().lastLoadedSceneId = &LastLoadedSceneId;
  for (const Handle<NSceneData>& scene : NActivityDatabase::Scenes()) {
    // An entry already in the table is kept, so a repeated call replaces nothing and a duplicate
    // id keeps its first scene.
    if (NSceneController* controller = scene->SceneController().Get())
      State().scenes.emplace(scene->Id(), controller);
    else
      Log::Error("The scene {} has no controller.", scene->DataName());
  }
}

const NSceneManager::SceneTable& NSceneManager::Scenes() {
  // Fills the table on first use, so callers need not wait for the manager to wake.
  if (State().scenes.empty()) Initialize();
  return State().scenes;
}

NSceneController* NSceneManager::CurrentScene() { return State().currentController.Get(); }

// Gives 0 while no scene is loaded, so a first load counts as a change of scene for any other id.
int NSceneManager::CurrentSceneId() { return CurrentScene() ? CurrentScene()->SceneData()->Id() : 0; }

void NSceneManager::ChangeToScene(int id, ForcedActivities overwrittenActivities) {
  if (!RequireScene(id)) return;
  Prefetch(id);
  // With no scene to hide, the load runs at once and focuses the camera; OnSceneIsReady is raised
  // only on the covered path below.
  if (!CurrentScene()) {
    Vesk::Transitions()->FadeOut(kUncoverSeconds);
    return DoChangeToScene(id, std::move(overwrittenActivities), true);
  }
  // The arguments are captured by value, since this function may have returned by the time the
  // callback runs.
  Vesk::Transitions()->FadeIn(kCoverSpeed, [id, overwrittenActivities] {
    // Whatever goes wrong, the player must not be left behind a covered screen.
    Guarded("a scene load", nullptr,
            [&] { ChangeToSceneWithoutTransition(id, overwrittenActivities, true); });
    Vesk::Transitions()->FadeOut(kUncoverSeconds);
    OnSceneIsReady().Raise();
  });
}

void NSceneManager::ChangeToSceneWithoutTransition(int id, ForcedActivities overwrittenActivities,
                                                   bool focusActivity) {
  if (!RequireScene(id)) return;
  const bool first = !CurrentScene();
  if (!first) LeaveCurrentScene(id);
  // A first scene focuses its camera even when focusActivity is false, as no earlier scene has
  // placed it.
  DoChangeToScene(id, std::move(overwrittenActivities), focusActivity || first);
}

void NSceneManager::ReloadCurrentScene(ForcedActivities overwrittenActivities) {
  if (RequireCurrentScene()) ChangeToScene(CurrentSceneId(), std::move(overwrittenActivities));
}

void NSceneManager::ReloadCurrentSceneWithoutTransition(ForcedActivities overwrittenActivities,
                                                        bool focusActivities) {
  if (RequireCurrentScene())
    ChangeToSceneWithoutTransition(CurrentSceneId(), std::move(overwrittenActivities), focusActivities);
}

void NSceneManager::DoChangeToScene(int id, ForcedActivities overwrittenActivities, bool focusActivity) {
  RuntimeData::SetLastLoadedSceneDate(NTimeManager::CurrentTime());
  if (const auto camera = Vesk::CameraDrag()) camera->SetRestrictPositionInsideBounds(true);
  // Comes before the load, which draws the cast from its stream.
  HourlyDraw::Initialize();
  if (const NActivityData* waiting = WaitActivity::ActivityData())
    LoadWaitActivity(*waiting, focusActivity);
  else
    LoadDrawnCast(id, overwrittenActivities, focusActivity);
  // Asked afresh instead of using id, since a waiting activity may have opened another scene.
  SceneMusicCues::Get().onSceneLoadEnd.Raise(CurrentSceneId());
  OnSceneLoadEnd().Raise(*State().currentController, overwrittenActivities);
}

int NSceneManager::LastLoadedSceneId() {
  // A stored 0 counts as unset and becomes 1, so this getter can write, and it then restarts the
  // shuffle hour too.
  if (Preferences::GetInt(kLastSceneKey) == 0) SetLastLoadedSceneId(1);
  return Preferences::GetInt(kLastSceneKey);
}

void NSceneManager::SetLastLoadedSceneId(int id) {
  SetLastSceneShuffleDate(NTimeManager::CurrentTime());
  Preferences::SetInt(kLastSceneKey, id);
}

DateTime NSceneManager::LastSceneShuffleDate() { return DatesManager::GetDate(kShuffleDateKey); }

void NSceneManager::SetLastSceneShuffleDate(DateTime date) {
  DatesManager::UpdateDate(kShuffleDateKey, date);
}

TimeSpan NSceneManager::LeftTimeForSceneShuffle() {
  const DateTime last = LastSceneShuffleDate();
  // Brings last up to the next full hour: 14:20:30 gives 3600 - 1200 - 30 = 2370 seconds, so
  // 15:00:00. At 14:50:00 ten minutes are left, and past 15:00:00 the answer stays at zero.
  const DateTime next = last + TimeSpan::FromSeconds(3600 - last.Minute() * 60 - last.Second());
  return std::max(next - NTimeManager::CurrentTime(), TimeSpan());
}

std::map<int, NSceneData*> NSceneManager::GetUnlockedScenes() {
  std::map<int, NSceneData*> unlocked;
  // Reads the database, not the scene table, so a scene without a controller can appear here too.
  for (const Handle<NSceneData>& scene : NActivityDatabase::Scenes())
    if (scene->Exclusions().IsUnlocked()) unlocked.emplace(scene->Id(), scene.Get());
  return unlocked;
}

NSceneManager::SceneTable NSceneManager::GetSameRegionScenes(RegionType region) {
  // A copy, so the erasing does not touch the shared table.
  SceneTable found = Scenes();
  std::erase_if(found, [&](const auto& entry) { return entry.second->SceneData()->OwnerRegion() != region; });
  return found;
}

std::optional<NSceneManager::SceneTable> NSceneManager::GetSameRegionScenes() {
  // Absent, not empty, while no scene is loaded; otherwise the current scene is in the result.
  if (!CurrentScene()) return std::nullopt;
  return GetSameRegionScenes(CurrentScene()->SceneData()->OwnerRegion());
}

bool NSceneManager::SceneObjectLockingAutomaticDiaries() { return State().lockingAutomaticDiaries; }

void NSceneManager::SetSceneObjectLockingAutomaticDiaries(bool value) {
  // Holds until the next load of a drawn cast, where ReadFlags sets it again from the scene's
  // objects.
  State().lockingAutomaticDiaries = value;
}

EventOf<ForcedActivities(int, ForcedActivities)>& NSceneManager::OnSceneLoadStart() {
  return State().onSceneLoadStart;
}

Event<NSceneController&, const ForcedActivities&>& NSceneManager::OnSceneLoadEnd() {
  return State().onSceneLoadEnd;
}

Event<>& NSceneManager::OnSceneIsReady() { return State().onSceneIsReady; }

}  // namespace Quenlow::NarrativeEngine
