/*
 * Holds the choices for one camera focus and settles, when asked, whether timing comes from these
 * settings or from the current scene. The short constructors and SetDefaults go through the
 * longest constructor, which stores its arguments unchanged. Time and TimeEaseModifier look the
 * camera up at the call, so the same settings can give different timing in another scene.
 */
#include "services/camera/focus_settings.h"

#include "engine/data/describe.h"
#include "services/camera/camera_drag.h"
#include "services/hub/vesk.h"

const EnumInfo& DescribeEnum(FocusSettings::TimeModifierType) {
  using Choice = FocusSettings::TimeModifierType;
  // Built once, at the first call, and kept, so the returned reference stays valid.
  static const EnumInfo names("Curve, Ease", {Choice::Curve, Choice::Ease});
  return names;
}

void FocusSettings::Describe(Type<FocusSettings>& type) {
  type.Field("useTimeFromCameraData", &FocusSettings::useTimeFromCameraData)
      .Field("time", &FocusSettings::time)
      .Field("useTimeCurveModifierFromCameraData", &FocusSettings::useTimeCurveModifierFromCameraData)
      .Field("timeModifierType", &FocusSettings::timeModifierType)
      .Field("timeCurveModifier", &FocusSettings::timeCurveModifier)
      .Field("timeEaseModifier", &FocusSettings::timeEaseModifier)
      .Field("fov", &FocusSettings::fov)
      .Field("positionAxis", &FocusSettings::positionAxis)
      .Field("positionOffset", &FocusSettings::positionOffset)
      .Field("positionResetAxis", &FocusSettings::positionResetAxis)
      .Field("rotationAxis", &FocusSettings::rotationAxis)
      .Field("rotation", &FocusSettings::rotation);
}

// Both flags are false, so the scene's timing is not used. The linear ease matters just when the
// curve is empty. fovOffset is stored as fov unchanged, and the CameraDrag method decides its
// meaning: at 60 degrees, 10 leads to 50 when moving smoothly to a point, but to 10 when moving to
// a FocusTarget.
FocusSettings::FocusSettings(float time, Curve curve, float fovOffset, FocusAxis positionAxis,
                             Vec2 positionOffset, FocusAxis positionResetAxis, FocusAxis rotationOffsetAxis,
                             Vec3 rotationOffset)
    : FocusSettings(false, time, false, std::move(curve), EaseName::Linear, fovOffset, positionAxis,
                    positionOffset, positionResetAxis, rotationOffsetAxis, rotationOffset) {}

// The empty curve is what makes CameraDrag use the ease.
FocusSettings::FocusSettings(float time, EaseName ease, float fovOffset, FocusAxis positionAxis,
                             Vec2 positionOffset, FocusAxis positionResetAxis, FocusAxis rotationOffsetAxis,
                             Vec3 rotationOffset)
    : FocusSettings(false, time, false, Curve(), ease, fovOffset, positionAxis, positionOffset,
                    positionResetAxis, rotationOffsetAxis, rotationOffset) {}

FocusSettings::FocusSettings(bool useTimeFromCameraData, float time, bool useTimeCurveModifierFromCameraData,
                             Curve curve, EaseName ease, float fov, FocusAxis positionAxis,
                             Vec2 positionOffset, FocusAxis positionResetAxis, FocusAxis rotationAxis,
                             Vec3 rotation)
    : useTimeFromCameraData(useTimeFromCameraData),
      time(time),
      useTimeCurveModifierFromCameraData(useTimeCurveModifierFromCameraData),
      timeCurveModifier(std::move(curve)),
      timeEaseModifier(ease),
      fov(fov),
      positionAxis(positionAxis),
      positionOffset(positionOffset),
      positionResetAxis(positionResetAxis),
      rotationAxis(rotationAxis),
      rotation(rotation) {}

void FocusSettings::SetDefaults(float fieldOfView) {
  // Has no effect while the curve flag is true; settings that turn the flag off without a curve of
  // their own move evenly. The assignment below replaces the whole object, so the present time is
  // passed in to survive it.
  const Curve straight{{0, 0, Ease::Linear}, {1, 1, Ease::Linear}};
  *this = FocusSettings(true, time, true, straight, EaseName::Linear, fieldOfView, FocusAxis::X, Vec2(0),
                        FocusAxis::Everything, FocusAxis::None, Vec3(0));
}

float FocusSettings::Time() const {
  const auto camera = Vesk::CameraDrag();
  // Without a camera the settings' own time is used, even if the flag asks for the scene's.
  return useTimeFromCameraData && camera ? camera->Settings().FocusTime() : time;
}

FocusSettings::EaseName FocusSettings::TimeEaseModifier() const {
  const auto camera = Vesk::CameraDrag();
  // The same flag makes CameraDrag leave its curve empty, so the scene's ease takes effect.
  return useTimeCurveModifierFromCameraData && camera ? camera->Settings().FocusTimeEaseModifier()
                                                      : timeEaseModifier;
}
