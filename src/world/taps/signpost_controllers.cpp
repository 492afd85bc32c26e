// Tap handlers that take the player somewhere, and run no script.

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "game/taps/n_zukiholm_interaction_controller.h"
#include "narrative/records/n_activity_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"

// A tap brings out the listed activities, travelling to the first one's scene if need be.
class OverwriteActivityInteractionController : public NZukiholmInteractionController {
  using Self = OverwriteActivityInteractionController;

 public:
  static void Describe(Type<Self>& type) {
    type.Base<NZukiholmInteractionController>();
    type.Field("_keepActivities", &Self::_keepActivities);
    type.Field("_activityIDToOverride", &Self::_activityIDToOverride).Names("activity id");
    type.Operation("OverrideActivity", &Self::OverrideActivity);
  }

  void OnPointerClick(PointerEvent& event) override {
    if (event.pressedNode.Get() == &GetNode()) OverrideActivity();
  }

  void OverrideActivity() {
    // A copy, since the swap may remove this very activity.
    const std::vector<int> ids = _activityIDToOverride;
    if (ids.empty()) return;
    NSceneController* scene = NSceneManager::CurrentScene();
    if (scene && scene->GetGeneratedActivityControllerById(ids.front())) return;

    const int sceneId = ids.front() / NActivityData::kIdsPerScene;
    if (!scene || NSceneManager::CurrentSceneId() != sceneId)
      NSceneManager::ChangeToScene(sceneId, ids);
    else if (_keepActivities)
      scene->LoadActivitiesWithoutReload(ids);
    else
      NSceneManager::ReloadCurrentScene(ids);
  }

 private:
  bool _keepActivities = false;
  std::vector<int> _activityIDToOverride;
};

// A tap travels to another scene.
class LoadSceneInteractionController : public NZukiholmInteractionController {
 public:
  static void Describe(Type<LoadSceneInteractionController>& type) {
    type.Base<NZukiholmInteractionController>();
    type.Field("sceneIdToLoad", &LoadSceneInteractionController::sceneIdToLoad);
  }

  void OnPointerClick(PointerEvent& event) override {
    if (event.pressedNode.Get() == &GetNode()) NSceneManager::ChangeToScene(sceneIdToLoad);
  }

 private:
  int sceneIdToLoad = 0;
};

REGISTER_TYPE(OverwriteActivityInteractionController);
REGISTER_TYPE(LoadSceneInteractionController);
