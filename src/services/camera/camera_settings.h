#pragma once

#include "services/camera/camera_box.h"
#include "utility/tween/easing_curves.h"

class Camera;

// The camera's part of a scene's record: where it stands, how far it may be dragged, and how long a focus
// takes.
class CameraSettings {
 public:
  using EaseName = Vadu_Framework::EasingCurves::List;
  enum class Side { Top, Left, Right, Bottom };
  enum class DragAxis { Horizontal, Vertical, All };

  static void Describe(Type<CameraSettings>& type);

  Vec3 Position() const { return position; }
  Quat Rotation() const { return rotation; }
  int CullingMask() const { return cullingMask; }
  float FOV() const { return fov; }
  float NearClipPlane() const { return nearClipPlane; }
  float FarClipPlane() const { return farClipPlane; }
  // The world z at which the front box is measured.
  float BoundsPlaneDepth() const { return boundsPlaneDepth; }
  float FocusTime() const { return focusTime; }
  EaseName FocusTimeEaseModifier() const { return focusTimeEaseModifier; }
  DragAxis DraggableAxis() const { return draggableAxis; }
  const CameraBox& BackMoveBounds() const { return backMoveBounds; }
  // All that the view may ever show.
  const CameraBox& FrontMoveBounds() const { return frontMoveBounds; }
  bool HasSetBounds() const { return frontMoveBounds.extents.x != 0 && frontMoveBounds.extents.y != 0; }

  // What the camera sees now at its near plane and at the bounds plane.
  void ComputeBounds(const Camera& camera, CameraBox& backBounds, CameraBox& frontBounds) const;
  // Where the camera may stand without seeing past the front box.
  CameraBox GetBoundsForCamera(const Camera& camera) const;
  // Keeps z. Along an axis where the box is inside out, gives its middle.
  static Vec3 GetClampedPosition(Vec3 point, const CameraBox& bounds);

  // Authoring aids: take the camera's values, and move one edge of both boxes to the edge of its view.
  void SetDefaultSettings(const Camera& camera);
  void SetSideOfBounds(const Camera& camera, Side side);

 private:
  Vec3 position{0};
  Quat rotation = kNoRotation;
  int cullingMask = 0;
  float fov = 0;
  float nearClipPlane = 0;
  float farClipPlane = 0;
  float boundsPlaneDepth = 0;
  float focusTime = 0;
  EaseName focusTimeEaseModifier = EaseName::Linear;
  DragAxis draggableAxis = DragAxis::Horizontal;
  CameraBox backMoveBounds;
  CameraBox frontMoveBounds;
};

DESCRIBE_ENUM(CameraSettings::DragAxis, Horizontal, Vertical, All);
