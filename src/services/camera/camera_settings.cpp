/*
 * Measures what a camera sees and turns it into limits on where the camera may stand. The view is
 * taken as a box at a given distance; authoring stores such boxes edge by edge, and at run time
 * the stored front box is shrunk by the current view to give the camera's own range. Points are
 * then clamped to that range. The results depend on the camera's position and lens at the time of
 * the call, so they have to be computed again when either changes.
 */
#include "services/camera/camera_settings.h"

#include "engine/data/describe.h"
#include "engine/render/camera.h"

namespace {

CameraBox ViewAt(const Camera& camera, float distance) {
  return CameraBox::Between(camera.ScreenToWorld(Vec2(0), distance),
                            camera.ScreenToWorld(camera.ScreenSize(), distance));
}

CameraBox WithSideOf(const CameraBox& box, const CameraBox& view, CameraSettings::Side side) {
  using enum CameraSettings::Side;
  Vec3 min = box.Min(), max = box.Max();
  if (side == Top) max.y = view.Max().y;
  if (side == Bottom) min.y = view.Min().y;
  if (side == Left) min.x = view.Min().x;
  if (side == Right) max.x = view.Max().x;
  // Flattens the box onto the plane of the view, whichever side is moved.
  min.z = max.z = view.center.z;
  return CameraBox::Between(min, max);
}

}  // namespace

void CameraBox::Describe(Type<CameraBox>& type) {
  type.Field("center", &CameraBox::center).Field("extents", &CameraBox::extents);
}

void CameraSettings::Describe(Type<CameraSettings>& type) {
  type.Field("position", &CameraSettings::position)
      .Field("rotation", &CameraSettings::rotation)
      .Field("cullingMask", &CameraSettings::cullingMask)
      .Field("fov", &CameraSettings::fov)
      .Field("nearClipPlane", &CameraSettings::nearClipPlane)
      .Field("farClipPlane", &CameraSettings::farClipPlane)
      .Field("boundsPlaneDepth", &CameraSettings::boundsPlaneDepth)
      .Field("focusTime", &CameraSettings::focusTime)
      .Field("focusTimeEaseModifier", &CameraSettings::focusTimeEaseModifier)
      .Field("draggableAxis", &CameraSettings::draggableAxis)
      .Field("backMoveBounds", &CameraSettings::backMoveBounds)
      .Field("frontMoveBounds", &CameraSettings::frontMoveBounds);
}

void CameraSettings::ComputeBounds(const Camera& camera, CameraBox& backBounds,
                                   CameraBox& frontBounds) const {
  backBounds = ViewAt(camera, camera.nearClip);
  // Turns a world z into a distance from the camera, which looks along +z: a plane at 0 seen from
  // -10 is 10 away.
  frontBounds = ViewAt(camera, boundsPlaneDepth - camera.GetNode().Position().z);
}

CameraBox CameraSettings::GetBoundsForCamera(const Camera& camera) const {
  CameraBox back, front;
  ComputeBounds(camera, back, front);
  // Half the view is taken off at both edges: a front box with extents of 20 and a view with
  // extents of 8 leave 12. A view of 25 leaves -5, which GetClampedPosition accepts.
  return {Vec3(Vec2(frontMoveBounds.center), front.center.z),
          Vec3(Vec2(frontMoveBounds.extents - front.extents), 0)};
}

Vec3 CameraSettings::GetClampedPosition(Vec3 point, const CameraBox& bounds) {
  const Vec2 middle = bounds.center;
  // Negative room becomes 0, so the lower limit cannot pass the upper one, for which clamp has no
  // defined result.
  const Vec2 room = glm::max(Vec2(bounds.extents), Vec2(0));
  return {glm::clamp(Vec2(point), middle - room, middle + room), point.z};
}

void CameraSettings::SetDefaultSettings(const Camera& camera) {
  rotation = camera.GetNode().Rotation();
  position = camera.GetNode().Position();
  cullingMask = camera.cullingMask;
  fov = camera.fieldOfView;
  nearClipPlane = camera.nearClip;
  farClipPlane = camera.farClip;
}

void CameraSettings::SetSideOfBounds(const Camera& camera, Side side) {
  CameraBox back, front;
  ComputeBounds(camera, back, front);
  // The first call stores the whole view, which gives the other three edges a real place instead
  // of 0.
  if (!HasSetBounds()) {
    backMoveBounds = back;
    frontMoveBounds = front;
  }
  backMoveBounds = WithSideOf(backMoveBounds, back, side);
  frontMoveBounds = WithSideOf(frontMoveBounds, front, side);
}
