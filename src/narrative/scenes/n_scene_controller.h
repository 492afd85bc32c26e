#pragma once

#include "narrative/records/activity_list.h"
#include "narrative/scenes/forced_activities.h"
#include "narrative/scenes/n_scene_root_object.h"
#include "narrative/selection/hourly_draw.h"

namespace Quenlow::NarrativeEngine {

class NActivityController;
class NSceneObject;

// The live root of a loaded scene: it knows what was spawned, swaps activities in place, and takes everything
// down again. Load and GenerateSceneObjects are called on its template. A lookup that finds nothing gives
// null.
class NSceneController : public NSceneRootObject {
 public:
  using RuntimeData = HourlyDraw;
  using ActivityControllers = std::vector<Handle<NActivityController>>;
  using SceneObjects = std::vector<Handle<NSceneObject>>;
  static constexpr std::string_view ActivitiesRandomBlockKey = HourlyDraw::kStreamKey;
  static constexpr int BlocksBetweenSeedRegeneration = 1;

  // Builds the scene and its cast, and gives the live controller.
  NSceneController& Load(const ForcedActivities& overwrittenActivities = {},
                         bool onlyLoadOverwrittenActivities = false) const;
  SceneObjects GenerateSceneObjects() const;
  ActivityList SelectActivities(const std::vector<int>& ids, bool onlyOverwritten) const;
  void GenerateActivities(const ActivityList& activities);

  // Spawns these, in place of those that they displace.
  void LoadActivitiesWithoutReload(const std::vector<int>& ids);
  void LoadAcitivitiesWithoutTransition(const std::vector<int>& ids);

  // Leaves only the controller and its empty "Activities" node, which go with it.
  void Unload();
  void UnloadActivities(ActivityControllers controllers);
  void UnloadSceneObjects();
  void OnDestroy() override;

  // These two are parallel, in the order of spawning.
  const ActivityList& GeneratedActivities() const { return generatedActivities; }
  const ActivityControllers& GeneratedActivityControllers() const { return generatedActivityControllers; }
  const SceneObjects& GeneratedSceneObjects() const { return generatedSceneObjects; }
  void SetGeneratedSceneObjects(SceneObjects objects) { generatedSceneObjects = std::move(objects); }
  NActivityController* GetGeneratedActivityControllerById(int id) const;
  NActivityData* GetGeneratedActivityDataById(int id) const;
  NActivityController* GetGeneratedActivityControllerByCharacterName(std::string_view name) const;

  // Where the camera starts.
  NActivityController* FocusedActivity() const;
  void SetFocusedActivityById(int id);
  // The first name that is in the cast wins.
  void SetFocusedActivityByName(const std::vector<std::string>& names);

 private:
  ActivityList ChooseCast(const ForcedActivities& overwrittenActivities, bool onlyOverwritten) const;
  // Gives the spawned activities that must make way.
  ActivityList PrepareSwap(const std::vector<int>& ids);
  void Swap(const ActivityList& removed, const std::vector<int>& ids);

  std::vector<Handle<NSceneRootObject>> generatedRootObjects;
  Handle<Node> activitiesRoot;
  ActivityList generatedActivities;
  ActivityControllers generatedActivityControllers;
  SceneObjects generatedSceneObjects;
  Handle<NActivityController> focusedActivity;
};

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NSceneController;
