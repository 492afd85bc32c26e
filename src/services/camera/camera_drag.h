#pragma once

#include <memory>

#include "engine/animation/curve.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/camera/camera_settings.h"
#include "services/camera/focus_axis.h"
#include "services/camera/focus_target.h"
#include "services/camera/tap_relay.h"

namespace Vadu_Framework {
class Tween;
}

namespace Quenlow::Cameras::Drag {

// Moves the camera over the island. The player pans it by dragging an unseen surface, which passes taps on to
// the world behind; the game sends it to something and brings it back. It looks along +z, and only a new
// scene changes its z.
class CameraDrag : public Component {
 public:
  // The way that the finger may not go is the one named: Left drops steps to the left.
  enum class DragDirection { Left, Right, Up, Down, All, None };
  using FocusAxis = Drag::FocusAxis;

  static void Describe(Type<CameraDrag>& type);

  // Enters a scene, centred on its focused activity if it has one.
  void Initialize(const CameraSettings& sceneSettings, const FocusTarget* focusedActivity = nullptr);
  // Makes this the place that a reset returns to.
  void Setup() { positionBeforeFocus = Position(); }
  const CameraSettings& Settings() const { return settings; }

  Vec3 Position() const;
  // Kept inside the scene's bounds.
  void SetPosition(Vec3 value);
  Quat Rotation() const;
  void SetRotation(Quat value);
  float FOV() const;
  void SetFOV(float degrees);

  bool RestrictPositionInsideBounds() const { return restrictPositionInsideBounds; }
  // Turning it off also stops dragging; turning it on does not allow it again.
  void SetRestrictPositionInsideBounds(bool restrict);
  void SetDraggableDirection(DragDirection direction) { draggableDirection = direction; }
  bool Dragging() const { return dragging && draggableDirection != DragDirection::None; }
  void SetDragging(bool value) { dragging = value; }
  Vec3 PositionBeforeBeginDrag() const { return positionBeforeBeginDrag; }
  void SetPositionBeforeBeginDrag(Vec3 value) { positionBeforeBeginDrag = value; }
  Vec3 MoveDistanceSinceBeginDrag() const { return glm::abs(positionBeforeBeginDrag - Position()); }

  // A move that is replaced by another never calls its onFinish. With modifyProcessing, ProcessingFocus holds
  // until the next reset.
  void Focus(FocusTarget& activity, bool modifyProcessing);
  void Focus(const FocusSettings& focusSettings, Vec2 targetPosition, bool modifyProcessing);
  void FocusSmoothly(FocusTarget& activity, Action onFinish = {});
  void FocusSmoothly(FocusTarget& activity, bool modifyProcessing, Action onFinish);
  // For a point, the settings' field of view is how much narrower the view gets.
  void FocusSmoothly(Vec2 targetPosition, const FocusSettings& focusSettings, Action onFinish = {});
  void FocusSmoothly(Vec2 targetPosition, const FocusSettings& focusSettings, bool modifyProcessing,
                     Action onFinish);

  // Back to where the last focus began, with the scene's own field of view and rotation. Without axes, along
  // those that the last focused activity names.
  void ResetToStateBeforeFocus() { ResetToStateBeforeFocus(LastResetAxis()); }
  void ResetToStateBeforeFocus(FocusAxis positionResetAxis);
  void ResetToStateBeforeFocusSmoothly(Action onFinish = {});
  void ResetToStateBeforeFocusSmoothly(FocusAxis positionResetAxis, Action onFinish);
  void ResetStateWithoutMove() { SetProcessingFocus(false); }

  // The world ignores taps while this holds.
  bool ProcessingFocus() const { return cachedProcessingFocus; }
  bool Moving() const { return moving; }
  bool Focusing() const { return focusing; }
  bool ResettingFocus() const { return resettingFocus; }

  static Vec2 ValidateTargetPosition(Vec2 originalPosition, Vec2 targetPosition, FocusAxis axis);
  Quat ComputeLookRotation(Vec3 position, Vec3 offset, FocusAxis lookAxis) const;

  void OnPointerDown(PointerEvent& event) { taps.Down(event); }
  void OnPointerUp(PointerEvent& event) { taps.Up(event); }
  void OnPointerClick(PointerEvent& event) { taps.Click(event); }
  void OnBeginDrag(PointerEvent& event);
  void OnDrag(PointerEvent& event);
  void OnEndDrag(PointerEvent& event);

  void OnWake() override;
  void OnAfterUpdate() override;

  // When a drag begins, and at each of its steps.
  Event<> onDrag;

 private:
  // Where a move ends. A field of view of 0 stands for the current one.
  struct Shot {
    float fov;
    Vec2 position;
    Quat rotation;
  };
  struct Timing {
    float seconds;
    // Used in place of the ease unless it is empty.
    Curve curve;
    CameraSettings::EaseName ease;
  };

  void ListenToSurface();
  bool AcceptsDrag(const PointerEvent& event) const;
  bool AllowsStep(Vec2 delta) const;
  void Glide(float seconds);
  void FollowWindowShape();

  Shot BeginFocus(const FocusSettings& focusSettings, Vec2 targetPosition, bool modifyProcessing);
  void FocusOverTime(const Shot& shot, const FocusSettings& focusSettings, Action onFinish);
  Shot ShotBeforeFocus(FocusAxis positionResetAxis) const;
  FocusAxis LastResetAxis() const;
  void Move(const Shot& shot);
  void DoMoveSmoothly(const Shot& target, const Timing& timing, Action onFinish);
  void EndSmoothMove();
  void SetProcessingFocus(bool value);

  Handle<Camera> camera;
  CameraSettings settings;
  bool restrictPositionInsideBounds = true;
  CameraBox movementBounds;
  Handle<Node> eventsHandlerImage;
  TapRelay taps;
  bool inertia = true;
  float decelerationRate = 0.135f;
  bool dragging = false;
  DragDirection draggableDirection = DragDirection::All;
  Vec2 velocity{0};
  std::shared_ptr<Vadu_Framework::Tween> smoothMovementTween;
  // Half the height in view at the bounds plane, and the window shape that the bounds were measured for.
  float orthographicSize = 0;
  float measuredAspect = 0;
  Vec3 previousPosition{0};
  bool moving = false;
  Vec3 positionBeforeFocus{0};
  Handle<FocusTarget> lastFocusedActivity;
  bool focusing = false;
  bool resettingFocus = false;
  bool cachedProcessingFocus = false;
  Vec3 positionBeforeBeginDrag{0};
};

DESCRIBE_ENUM(CameraDrag::DragDirection, Left, Right, Up, Down, All, None);

}  // namespace Quenlow::Cameras::Drag
