// CameraDrag's moves: to something, and back.

#include "engine/core/node.h"
#include "platform/log.h"
#include "services/camera/camera_drag.h"
#include "services/camera/focus_settings.h"
#include "utility/tween/tween_manager.h"

namespace Quenlow::Cameras::Drag {

using namespace Vadu_Framework;

namespace {

// In degrees. A smaller field of view means "as it is", and a smaller change is not made.
constexpr float kLeastFov = 0.1f;

}  // namespace

void CameraDrag::Focus(FocusTarget& activity, bool modifyProcessing) {
  // Remembered so that a later reset without axes can ask this target for its PositionResetAxis.
  // The overloads that take a point leave the handle alone, so an earlier target's axes still
  // count after them.
  lastFocusedActivity = &activity;
  Focus(activity.GetFocusSettings(), activity.FocusPosition(), modifyProcessing);
}

void CameraDrag::Focus(const FocusSettings& focusSettings, Vec2 targetPosition, bool modifyProcessing) {
  Move(BeginFocus(focusSettings, targetPosition, modifyProcessing));
}

void CameraDrag::FocusSmoothly(FocusTarget& activity, Action onFinish) {
  FocusSmoothly(activity, false, std::move(onFinish));
}

void CameraDrag::FocusSmoothly(FocusTarget& activity, bool modifyProcessing, Action onFinish) {
  lastFocusedActivity = &activity;
  const FocusSettings& focusSettings = activity.GetFocusSettings();
  const Shot shot = BeginFocus(focusSettings, activity.FocusPosition(), modifyProcessing);
  FocusOverTime(shot, focusSettings, std::move(onFinish));
}

void CameraDrag::FocusSmoothly(Vec2 targetPosition, const FocusSettings& focusSettings, Action onFinish) {
  FocusSmoothly(targetPosition, focusSettings, false, std::move(onFinish));
}

void CameraDrag::FocusSmoothly(Vec2 targetPosition, const FocusSettings& focusSettings, bool modifyProcessing,
                               Action onFinish) {
  Shot shot = BeginFocus(focusSettings, targetPosition, modifyProcessing);
  // Replaces the field of view that BeginFocus took straight from the settings. At 60 degrees, a
  // setting of 15 aims for 45; a setting of 0 aims for 60, which DoMoveSmoothly treats as no zoom.
  shot.fov = FOV() - focusSettings.FOV();
  FocusOverTime(shot, focusSettings, std::move(onFinish));
}

CameraDrag::Shot CameraDrag::BeginFocus(const FocusSettings& focusSettings, Vec2 targetPosition,
                                        bool modifyProcessing) {
  // Must be read before the camera moves, since ShotBeforeFocus returns here. A second focus
  // without a reset in between overwrites it, and the way back then ends where that second focus
  // began.
  positionBeforeFocus = Position();
  // Passing false does not lower a flag that an earlier focus raised.
  if (modifyProcessing) SetProcessingFocus(true);
  // With the camera at (2, 5), a target at (10, 8), an offset of (1, 3) and PositionAxis X, the
  // offset counts as (1, 0), the aim is (11, 8) and the shot ends at (11, 5).
  const Vec2 aim = targetPosition + focusSettings.PositionOffset();
  return {focusSettings.FOV(), ValidateTargetPosition(Position(), aim, focusSettings.PositionAxis()),
          FromEuler(focusSettings.Rotation())};
}

void CameraDrag::FocusOverTime(const Shot& shot, const FocusSettings& focusSettings, Action onFinish) {
  Timing timing{focusSettings.Time(), {}, focusSettings.TimeEaseModifier()};
  // An empty curve makes DoMoveSmoothly fall back on the ease, so leaving it empty is how the
  // scene's ease gets chosen.
  if (!focusSettings.UseTimeCurveModifierFromCameraData()) timing.curve = focusSettings.TimeCurveModifier();
  focusing = true;
  DoMoveSmoothly(shot, timing, std::move(onFinish));
}

void CameraDrag::ResetToStateBeforeFocus(FocusAxis positionResetAxis) {
  // Lowered at once here, while the smooth reset holds it until the camera has arrived.
  SetProcessingFocus(false);
  Move(ShotBeforeFocus(positionResetAxis));
}

void CameraDrag::ResetToStateBeforeFocusSmoothly(Action onFinish) {
  ResetToStateBeforeFocusSmoothly(LastResetAxis(), std::move(onFinish));
}

void CameraDrag::ResetToStateBeforeFocusSmoothly(FocusAxis positionResetAxis, Action onFinish) {
  // Has to be set before DoMoveSmoothly, which reads it to decide whether the position is written
  // at its steps.
  resettingFocus = true;
  const Timing timing{settings.FocusTime(), {}, settings.FocusTimeEaseModifier()};
  DoMoveSmoothly(ShotBeforeFocus(positionResetAxis), timing, [this, onFinish = std::move(onFinish)] {
    SetProcessingFocus(false);
    onFinish();
  });
}

CameraDrag::Shot CameraDrag::ShotBeforeFocus(FocusAxis positionResetAxis) const {
  // Axes left out keep their present coordinate: from (11, 5) back to (0, 0) along X gives (0, 5).
  return {settings.FOV(), ValidateTargetPosition(Position(), positionBeforeFocus, positionResetAxis),
          settings.Rotation()};
}

FocusAxis CameraDrag::LastResetAxis() const {
  if (!lastFocusedActivity) return FocusAxis::Everything;
  return lastFocusedActivity->GetFocusSettings().PositionResetAxis();
}

void CameraDrag::Move(const Shot& shot) {
  // Comes first, or a running tween would overwrite this shot at its next step.
  EndSmoothMove();
  if (std::abs(shot.fov) >= kLeastFov) SetFOV(shot.fov);
  SetPosition(Vec3(shot.position, Position().z));
  SetRotation(shot.rotation);
}

// Runs one tween from 0 to 1 and blends field of view, position and rotation from the values read
// at the start, leaving out the parts that would not change.
void CameraDrag::DoMoveSmoothly(const Shot& target, const Timing& timing, Action onFinish) {
  moving = true;
  const Shot start{FOV(), Position(), Rotation()};
  // A target of 0 means no zoom however far it is from the start; going from 60 to 60.05 is also
  // skipped as too small.
  const bool zooms = std::abs(target.fov) >= kLeastFov && std::abs(start.fov - target.fov) > kLeastFov;
  const bool travels = glm::distance(start.position, target.position) >= 1e-5f || resettingFocus;
  // The dot product of unit quaternions is the cosine of half the angle between them, so turns
  // below roughly 0.16 degrees are skipped.
  const bool turns = glm::dot(start.rotation, target.rotation) <= 0.999999f;

  // Captures by value because the tween calls this after the locals here are gone.
  const auto step = [=, this](Tween& tween) {
    const float blend = timing.curve.IsEmpty() ? EasingCurves::GetEaseValue(timing.ease, tween.Value())
                                               : timing.curve.At(tween.Value());
    // A blend beyond 1 is let through so that a curve can overshoot: from 60 to 40, a blend of 1.1
    // gives 38.
    if (zooms) SetFOV(LerpUnclamped(start.fov, target.fov, blend));
    if (travels) SetPosition(Vec3(LerpUnclamped(start.position, target.position, blend), Position().z));
    if (turns) SetRotation(glm::slerp(start.rotation, target.rotation, blend));
  };
  const auto finish = [this, onFinish = std::move(onFinish)] {
    // Cleared before the callback, so that a move started from onFinish keeps the flags it sets.
    focusing = resettingFocus = moving = false;
    onFinish();
  };
  // Linear, because step applies the ease or curve itself; another ease here would be applied on
  // top of it.
  smoothMovementTween = TweenManager::Create({GetNode(), "MoveSmoothly", 0, 1, timing.seconds},
                                             Easings::All::Linear, {this, step}, {this, finish});
}

void CameraDrag::EndSmoothMove() {
  if (smoothMovementTween) smoothMovementTween->Stop(Tween::StopAction::DoNothing);
  // The stopped tween does not run its finish step, so the flags are cleared here.
  focusing = resettingFocus = moving = false;
}

void CameraDrag::SetProcessingFocus(bool value) {
  if (std::exchange(cachedProcessingFocus, value) != value)
    Log::Debug("Processing Focus Changed to {}", value ? "True" : "False");
}

Vec2 CameraDrag::ValidateTargetPosition(Vec2 originalPosition, Vec2 targetPosition, FocusAxis axis) {
  return PickByAxis(axis, Vec3(targetPosition, 0), Vec3(originalPosition, 0));
}

Quat CameraDrag::ComputeLookRotation(Vec3 position, Vec3 offset, FocusAxis lookAxis) const {
  if (!HasAxis(lookAxis, FocusAxis::X | FocusAxis::Y)) return kNoRotation;
  // Turning about x follows the point up and down; turning about y follows it sideways.
  Vec3 sight = position - Position();
  if (!HasAxis(lookAxis, FocusAxis::X)) sight.y = 0;
  if (!HasAxis(lookAxis, FocusAxis::Y)) sight.x = 0;
  // Perpendicular to the sight line and without an x part, which keeps the camera from rolling: a
  // sight of (0, 5, 10) gives (0, 10, -5).
  const Vec3 up(0, sight.z, -sight.y);
  // Happens when the sight has neither y nor z, where normalizing up would divide by zero.
  if (up == Vec3(0)) return FromEuler(offset);
  // The offset is added angle by angle to the Euler angles, not applied as a second rotation.
  return FromEuler(ToEuler(glm::quatLookAtLH(glm::normalize(sight), glm::normalize(up))) + offset);
}

}  // namespace Quenlow::Cameras::Drag
