/*
 * Describes authoring records that tie an activity type to a controller type and a content
 * template. The controller is stored by type name and resolved when asked for, so the data holds
 * text and not a TypeInfo pointer.
 */
#include "narrative/authoring/creation_infos.h"

#include "engine/data/describe.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NActivityAssetCreationInfo);
REGISTER_TYPE(NActivityContentTemplate);

void NActivityControllerAssetCreationInfo::Describe(Type<NActivityControllerAssetCreationInfo>& type) {
  using Self = NActivityControllerAssetCreationInfo;
  type.Field("controllerType", &Self::controllerType).Field("contentTemplate", &Self::contentTemplate);
}

const TypeInfo* NActivityControllerAssetCreationInfo::ControllerType() const {
  // An empty name means the plain controller, so a record need not name a type unless it wants
  // another.
  return Types::Find(controllerType.empty() ? "NActivityController" : controllerType);
}

void NActivityAssetCreationInfo::Describe(Type<NActivityAssetCreationInfo>& type) {
  using Self = NActivityAssetCreationInfo;
  type.Field("activityType", &Self::activityType).Field("controllerInfo", &Self::controllerInfo);
}

void NActivityContentTemplate::Describe(Type<NActivityContentTemplate>& type) {
  type.Field("activityType", &NActivityContentTemplate::activityType);
}

}  // namespace Quenlow::NarrativeEngine
