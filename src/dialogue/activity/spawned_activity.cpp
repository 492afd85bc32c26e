/*
 * Asks the current scene for the activity controller with a given id, and answers null when there
 * is no current scene.
 */
#include "dialogue/activity/spawned_activity.h"

#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"

NActivityController* SpawnedActivity(int id) {
  const NSceneController* scene = NSceneManager::CurrentScene();
  return scene ? scene->GetGeneratedActivityControllerById(id) : nullptr;
}
