/*
 * Gives an actor's record typed access to its activity controller by a checked cast, and names the
 * record type, activity kind and creation info that belong together for authoring.
 */
#include "narrative/activities/n_actor_activity_data.h"

#include "engine/data/describe.h"
#include "narrative/activities/n_actor_activity_controller.h"
#include "narrative/authoring/creation_infos.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NActorActivityData);

NActorActivityController* NActorActivityData::ActorActivityController() const {
  return dynamic_cast<NActorActivityController*>(ActivityController());
}

NRequiredActivityInfo NActorActivityData::RequiredSubclassInfo() const {
  return {*FindType(), NActivityType::Actor, TypeOf<NActivityAssetCreationInfo>()};
}

}  // namespace Quenlow::NarrativeEngine
