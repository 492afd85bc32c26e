/*
 * Holds the points of a background activity and finds one by its id. Ids are kept as text and
 * parsed when asked for, so a lookup compares Guids and not spellings.
 */
#include "narrative/activities/n_background_activity_data.h"

#include "engine/data/describe.h"
#include "narrative/authoring/creation_infos.h"

namespace Quenlow::NarrativeEngine {

REGISTER_TYPE(NBackgroundActivityData);

void NBackgroundPointData::Describe(Type<NBackgroundPointData>& type) {
  using Self = NBackgroundPointData;
  type.Field("instanceId", &Self::instanceId).Field("name", &Self::name);
  type.Field("localPosition", &Self::localPosition)
      .Field("rotation", &Self::rotation)
      .Field("scale", &Self::scale);
}

Guid NBackgroundPointData::InstanceId() {
  // The new id is stored in the point, so later calls return the same one.
  if (instanceId.empty()) instanceId = Guid::New().ToString();
  return Guid::Parse(instanceId).value_or(Guid());
}

void NBackgroundActivityData::Describe(::Type<NBackgroundActivityData>& type) {
  type.Base<NActivityData>().Field("pointsData", &NBackgroundActivityData::pointsData);
}

NBackgroundPointData* NBackgroundActivityData::GetPointDataByGuid(Guid guid) {
  // Taken by reference because InstanceId may write a new id into the point, which a copy would
  // lose.
  for (NBackgroundPointData& point : pointsData)
    if (point.InstanceId() == guid) return &point;
  return nullptr;
}

NRequiredActivityInfo NBackgroundActivityData::RequiredSubclassInfo() const {
  return {*FindType(), NActivityType::Background, TypeOf<NActivityAssetCreationInfo>()};
}

}  // namespace Quenlow::NarrativeEngine
