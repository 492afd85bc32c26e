/*
 * Registers the two concrete scene roots and describes the scene record that their shared base
 * holds; the base itself is not registered.
 */
#include "narrative/scenes/n_scene_root_object.h"

#include "engine/data/describe.h"
#include "narrative/records/n_scene_data.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NGenericSceneRootObject);
REGISTER_TYPE(NEditorSceneActivitiesController);

void NSceneRootObject::Describe(Type<NSceneRootObject>& type) {
  type.Field("sceneData", &NSceneRootObject::sceneData);
}

NSceneData* NSceneRootObject::SceneData() const { return sceneData.Get(); }

}  // namespace Quenlow::NarrativeEngine
