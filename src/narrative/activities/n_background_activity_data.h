#pragma once

#include "narrative/records/n_activity_data.h"
#include "platform/guid.h"

namespace Quenlow::NarrativeEngine {

// A place where a background activity may stand.
class NBackgroundPointData {
 public:
  static void Describe(Type<NBackgroundPointData>& type);

  // Made when first asked for, unless it was authored.
  Guid InstanceId();
  const std::string& Name() const { return name; }
  Vec3 LocalPosition() const { return localPosition; }
  Quat Rotation() const { return rotation; }
  Vec3 Scale() const { return scale; }
  void SetLocalPosition(Vec3 value) { localPosition = value; }
  void SetRotation(Quat value) { rotation = value; }
  void SetScale(Vec3 value) { scale = value; }

 private:
  std::string instanceId;
  std::string name;
  Vec3 localPosition{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

// Someone who is part of the scenery. The points are for authors; it spawns where its template says.
class NBackgroundActivityData : public NActivityData {
 public:
  static void Describe(::Type<NBackgroundActivityData>& type);
  NBackgroundActivityData() : NActivityData(NActivityType::Background) {}

  std::vector<NBackgroundPointData>& PointsData() { return pointsData; }
  NBackgroundPointData* GetPointDataByGuid(Guid guid);
  NRequiredActivityInfo RequiredSubclassInfo() const override;

 private:
  std::vector<NBackgroundPointData> pointsData;
};

}  // namespace Quenlow::NarrativeEngine
