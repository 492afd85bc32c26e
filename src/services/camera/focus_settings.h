#pragma once

#include "engine/animation/curve.h"
#include "engine/core/object.h"
#include "services/camera/focus_axis.h"
#include "utility/tween/easing_curves.h"

// How the camera goes to something and comes back: for how long, with what easing, along which axes, and with
// what field of view and tilt. Fields that an author leaves out slide it sideways at the scene's own pace.
class FocusSettings {
 public:
  using FocusAxis = Quenlow::Cameras::Drag::FocusAxis;
  using EaseName = Vadu_Framework::EasingCurves::List;
  enum class TimeModifierType { Curve, Ease };

  static void Describe(Type<FocusSettings>& type);

  FocusSettings() : FocusSettings(0) {}
  explicit FocusSettings(float fov) { SetDefaults(fov); }
  FocusSettings(float time, Curve curve, float fovOffset, FocusAxis positionAxis,
                Vec2 positionOffset = Vec2(0), FocusAxis positionResetAxis = FocusAxis::Everything,
                FocusAxis rotationOffsetAxis = FocusAxis::None, Vec3 rotationOffset = Vec3(0));
  FocusSettings(float time, EaseName ease, float fovOffset, FocusAxis positionAxis,
                Vec2 positionOffset = Vec2(0), FocusAxis positionResetAxis = FocusAxis::Everything,
                FocusAxis rotationOffsetAxis = FocusAxis::None, Vec3 rotationOffset = Vec3(0));
  FocusSettings(bool useTimeFromCameraData, float time, bool useTimeCurveModifierFromCameraData, Curve curve,
                EaseName ease, float fov, FocusAxis positionAxis, Vec2 positionOffset,
                FocusAxis positionResetAxis, FocusAxis rotationAxis, Vec3 rotation);

  // Everything but the time.
  void SetDefaults(float fieldOfView);

  bool UseTimeFromCameraData() const { return useTimeFromCameraData; }
  bool UseTimeCurveModifierFromCameraData() const { return useTimeCurveModifierFromCameraData; }
  TimeModifierType TimeModifier() const { return timeModifierType; }
  // Empty for none.
  const Curve& TimeCurveModifier() const { return timeCurveModifier; }
  // These two are the current scene's when the flags above say so.
  float Time() const;
  EaseName TimeEaseModifier() const;
  // 0 keeps the field of view.
  float FOV() const { return fov; }
  FocusAxis PositionAxis() const { return positionAxis; }
  FocusAxis PositionResetAxis() const { return positionResetAxis; }
  FocusAxis RotationAxis() const { return rotationAxis; }
  // These two are 0 along the axes that are not in use.
  Vec2 PositionOffset() const { return PickByAxis(positionAxis, Vec3(positionOffset, 0)); }
  Vec3 Rotation() const { return PickByAxis(rotationAxis, rotation); }

 private:
  bool useTimeFromCameraData = false;
  float time = 0;
  bool useTimeCurveModifierFromCameraData = false;
  TimeModifierType timeModifierType = TimeModifierType::Curve;
  Curve timeCurveModifier;
  EaseName timeEaseModifier = EaseName::Linear;
  float fov = 0;
  FocusAxis positionAxis = FocusAxis::None;
  Vec2 positionOffset{0};
  FocusAxis positionResetAxis = FocusAxis::Everything;
  FocusAxis rotationAxis = FocusAxis::None;
  Vec3 rotation{0};
};

const EnumInfo& DescribeEnum(FocusSettings::TimeModifierType);
