/*
 * Ties an activity record's authored fields to its members, formats its full name and tells which
 * type and creation info a basic activity needs.
 */
#include "narrative/records/n_activity_data.h"

#include <fmt/format.h>

#include "engine/data/describe.h"
#include "narrative/authoring/creation_infos.h"
#include "narrative/records/n_scene_data.h"

namespace Quenlow::NarrativeEngine {

// NActivityData itself is abstract and can't be made, so only the concrete class is registered
// here.
REGISTER_TYPE(NBasicActivityData);

void NActivityData::Describe(::Type<NActivityData>& type) {
  using Self = NActivityData;
  // The activity's type is not among these fields, since the subclass's constructor sets it.
  type.Field("id", &Self::id).Field("localId", &Self::localId).Field("dataName", &Self::dataName);
  type.Field("scene", &Self::scene).Field("focusSettings", &Self::focusSettings);
  type.Field("exclusions", &Self::exclusions).Field("activityController", &Self::activityController);
  type.Field("interactable", &Self::interactable).Field("showInteractionIcon", &Self::showInteractionIcon);
  type.Field("focusZoomPercent", &Self::focusZoomPercent);
  type.Field("focusAxis", &Self::focusAxis).Field("focusResetAxis", &Self::focusResetAxis);
  type.Check(&Self::Check);
}

std::string NActivityData::FullDataName() const { return fmt::format("({}) {}", id, dataName); }

NSceneData* NActivityData::Scene() const { return scene.Get(); }

NRequiredActivityInfo NBasicActivityData::RequiredSubclassInfo() const {
  return {*FindType(), NActivityType::Basic, TypeOf<NActivityAssetCreationInfo>()};
}

}  // namespace Quenlow::NarrativeEngine
