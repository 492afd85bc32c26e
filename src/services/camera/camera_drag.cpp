// The camera's place in a scene, and dragging it. Focusing is in camera_focus.cpp.

#include "services/camera/camera_drag.h"

#include "engine/core/frame_time.h"
#include "engine/data/describe.h"
#include "engine/input/pointer_trigger.h"
#include "engine/render/camera.h"
#include "services/hub/vesk.h"

namespace Quenlow::Cameras::Drag {

namespace {

// In world units a second.
constexpr float kSlowestGlide = 1;
// How quickly the glide's speed catches up with the finger's.
constexpr float kSpeedTracking = 10;

}  // namespace

REGISTER_TYPE(CameraDrag);

void CameraDrag::Describe(Type<CameraDrag>& type) {
  type.Field("restrictPositionInsideBounds", &CameraDrag::restrictPositionInsideBounds)
      .Field("eventsHandlerImage", &CameraDrag::eventsHandlerImage)
      .Field("inertia", &CameraDrag::inertia)
      .Field("decelerationRate", &CameraDrag::decelerationRate)
      .Field("onDrag", &CameraDrag::onDrag);
  type.Operation("SetDraggableDirection", &CameraDrag::SetDraggableDirection);
}

void CameraDrag::OnWake() {
  camera = GetNode().Get<Camera>();
  draggableDirection = eventsHandlerImage ? DragDirection::All : DragDirection::None;
  if (eventsHandlerImage) ListenToSurface();
  Vesk::SetCameraDrag(this);
}

void CameraDrag::ListenToSurface() {
  auto& trigger = eventsHandlerImage->GetOrAdd<PointerTrigger>();
  // GetOrAdd may return a trigger that already has listeners; without this, a handler added twice
  // would run twice for one event.
  trigger.Clear();
  trigger.onDown.Add(this, &CameraDrag::OnPointerDown);
  trigger.onUp.Add(this, &CameraDrag::OnPointerUp);
  trigger.onClick.Add(this, &CameraDrag::OnPointerClick);
  trigger.onBeginDrag.Add(this, &CameraDrag::OnBeginDrag);
  trigger.onDrag.Add(this, &CameraDrag::OnDrag);
  trigger.onEndDrag.Add(this, &CameraDrag::OnEndDrag);
}

void CameraDrag::Initialize(const CameraSettings& sceneSettings, const FocusTarget* focusedActivity) {
  settings = sceneSettings;
  camera->cullingMask = settings.CullingMask();
  camera->fieldOfView = settings.FOV();
  camera->nearClip = settings.NearClipPlane();
  camera->farClip = settings.FarClipPlane();
  // The view is measured from the scene's own distance and angle, whatever a focus left behind.
  GetNode().SetPosition(Vec3(Vec2(Position()), settings.Position().z));
  SetRotation(settings.Rotation());

  // Needs the lens, distance and rotation set above, because the bounds are worked out from the
  // camera as it stands.
  CameraBox back, front;
  settings.ComputeBounds(*camera, back, front);
  movementBounds = settings.GetBoundsForCamera(*camera);
  orthographicSize = front.extents.y;
  measuredAspect = camera->Aspect();

  // A move left from the former scene would otherwise go on pulling the camera after it is placed.
  if (smoothMovementTween) {
    EndSmoothMove();
    SetProcessingFocus(false);
  }
  Vec3 start = settings.Position();
  if (focusedActivity) start.x = focusedActivity->FocusPosition().x;
  SetPosition(start);
}

Vec3 CameraDrag::Position() const { return GetNode().Position(); }

// Dragging, gliding and a change of window shape all move through here and so stay within the
// bounds. Initialize bypasses it for the distance, while movementBounds is still the former
// scene's.
void CameraDrag::SetPosition(Vec3 value) {
  if (restrictPositionInsideBounds) value = CameraSettings::GetClampedPosition(value, movementBounds);
  GetNode().SetPosition(value);
}

Quat CameraDrag::Rotation() const { return GetNode().Rotation(); }

void CameraDrag::SetRotation(Quat value) { GetNode().SetRotation(value); }

float CameraDrag::FOV() const { return camera->fieldOfView; }

void CameraDrag::SetFOV(float degrees) { camera->fieldOfView = degrees; }

void CameraDrag::SetRestrictPositionInsideBounds(bool restrict) {
  restrictPositionInsideBounds = restrict;
  // An unrestricted camera is not dragged. Restricting it again leaves the direction at None, so
  // it has to be set anew.
  if (!restrict) draggableDirection = DragDirection::None;
}

bool CameraDrag::AcceptsDrag(const PointerEvent& event) const {
  const bool hasScene = orthographicSize != 0;
  return hasScene && !moving && draggableDirection != DragDirection::None &&
         event.button == MouseButton::Left;
}

bool CameraDrag::AllowsStep(Vec2 delta) const {
  switch (draggableDirection) {
    case DragDirection::Left:
      // The direction is the camera's, which moves against the finger: a finger going right takes
      // it left.
      return delta.x >= 0;
    case DragDirection::Right:
      return delta.x <= 0;
    case DragDirection::Up:
      return delta.y >= 0;
    case DragDirection::Down:
      return delta.y <= 0;
    default:
      return true;
  }
}

void CameraDrag::OnBeginDrag(PointerEvent& event) {
  if (!AcceptsDrag(event)) return;
  taps.Forget();
  positionBeforeBeginDrag = Position();
  dragging = true;
  onDrag.Raise();
}

void CameraDrag::OnDrag(PointerEvent& event) {
  if (!AcceptsDrag(event)) return;
  Vec2 delta = event.delta;
  if (settings.DraggableAxis() == CameraSettings::DragAxis::Horizontal) delta.y = 0;
  if (settings.DraggableAxis() == CameraSettings::DragAxis::Vertical) delta.x = 0;
  if (!AllowsStep(delta)) return;

  // The visible width in units over the width in pixels. With an aspect of 2, a half height of 5
  // and 2000 pixels, that is 20 / 2000 = 0.01, so a drag of 100 pixels moves the camera 1 unit.
  const float unitsPerPixel = 2 * camera->Aspect() * orthographicSize / camera->ScreenSize().x;
  SetPosition(Position() - Vec3(delta * unitsPerPixel, 0));
  onDrag.Raise();
}

void CameraDrag::OnEndDrag(PointerEvent& event) {
  if (AcceptsDrag(event)) dragging = false;
}

void CameraDrag::OnAfterUpdate() {
  FollowWindowShape();
  if (moving) return;
  const float seconds = FrameTime::UnscaledDelta();
  if (!dragging && velocity != Vec2(0)) Glide(seconds);
  // The speed comes from the camera's real movement, so it dies down when the bounds hold the
  // camera. The test of seconds avoids a division by zero.
  if (dragging && inertia && seconds > 0)
    velocity = Lerp(velocity, Vec2(Position() - previousPosition) / seconds, seconds * kSpeedTracking);
  previousPosition = Position();
}

void CameraDrag::Glide(float seconds) {
  // After a second, decelerationRate / 10 of the speed is left, whatever the frame rate: with a
  // rate of 1, a speed of 20 falls to 2.
  velocity *= std::pow(decelerationRate / 10, seconds);
  if (std::abs(velocity.x) < kSlowestGlide) velocity.x = 0;
  if (std::abs(velocity.y) < kSlowestGlide) velocity.y = 0;
  if (velocity != Vec2(0)) SetPosition(Position() + Vec3(velocity * seconds, 0));
}

// A wider window sees more, and so leaves the camera less room.
void CameraDrag::FollowWindowShape() {
  if (measuredAspect == 0 || measuredAspect == camera->Aspect()) return;
  // Half the view's width is half height times aspect. At a half height of 5, going from 1.5 to 2
  // widens it from 7.5 to 10 and takes 2.5 from the room.
  movementBounds.extents.x -= orthographicSize * (camera->Aspect() - measuredAspect);
  measuredAspect = camera->Aspect();
  // Setting the same place again brings a restricted camera inside the changed bounds.
  SetPosition(Position());
}

}  // namespace Quenlow::Cameras::Drag
