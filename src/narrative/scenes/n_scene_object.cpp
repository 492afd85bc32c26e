/*
 * Hooks a scene's behaviours into the loads that NSceneManager runs. Waking adds two listeners and
 * disabling removes the same two, so the manager does not go on calling an object that has been
 * disabled.
 */
#include "narrative/scenes/n_scene_object.h"

#include "engine/data/describe.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/scenes/n_scene_controller.h"
#include "narrative/scenes/n_scene_manager.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NSceneObject);

void NSceneObject::Describe(Type<NSceneObject>& type) { type.Field("sceneData", &NSceneObject::sceneData); }

NSceneData* NSceneObject::SceneData() const { return sceneData.Get(); }

void NSceneObject::OnWake() {
  NSceneManager::OnSceneLoadStart().Add(this, &NSceneObject::OnSceneLoadStartBase);
  NSceneManager::OnSceneLoadEnd().Add(this, &NSceneObject::OnSceneLoadEnd);
}

void NSceneObject::OnDisable() {
  NSceneManager::OnSceneLoadStart().Remove(this, &NSceneObject::OnSceneLoadStartBase);
  NSceneManager::OnSceneLoadEnd().Remove(this, &NSceneObject::OnSceneLoadEnd);
}

// Drops the scene id, so that a subclass overrides OnSceneLoadStart with the forced activities
// alone.
ForcedActivities NSceneObject::OnSceneLoadStartBase(int /*sceneId*/, ForcedActivities overwrittenActivities) {
  return OnSceneLoadStart(std::move(overwrittenActivities));
}

}  // namespace Quenlow::NarrativeEngine
