#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"

class Picture;
class Texture;

// Looks along its node's +z, with x to the right and y up. Screen points are pixels of the view (or of the
// target) from the bottom left, and a depth is a distance along the line of sight.
class Camera : public Component {
 public:
  struct Ray {
    Vec3 origin, direction;
  };

  static void Describe(Type<Camera>& type);

  // Of those that draw to the screen, the one tagged "MainCamera", or else the first in the tree. May be
  // null.
  static Camera* Main();
  // Those that draw to the screen, in the order they draw. Walks the whole tree.
  static std::vector<Camera*> All();

  Vec2 ScreenSize() const;
  float Aspect() const;
  Vec3 Forward() const;
  float DepthOf(Vec3 worldPoint) const;
  // How much of the world is in view at that depth.
  Vec2 ViewSizeAt(float distance) const;
  bool SeesLayer(int layer) const { return (static_cast<uint64_t>(cullingMask) >> (layer & 31) & 1) != 0; }

  Vec3 ScreenToWorld(Vec2 point, float distance) const;
  // z is the depth. A point level with the camera gives the middle of the screen.
  Vec3 WorldToScreen(Vec3 worldPoint) const;
  // Starts on the near plane; the direction has length 1.
  Ray RayThrough(Vec2 point) const;
  // After dividing by w, x and y run from -1 to 1 across the view, and z from 0 to 1 between the clip planes.
  Mat4 ViewProjection(float aspect) const;

  // These draw now, even when disabled, and without the wipe or overlays.
  void RenderTo(Texture& surface) const;
  Picture Render(int width, int height) const;

  void OnEnable() override;

  // Vertical, in degrees.
  float fieldOfView = 39.15f;
  float nearClip = 0.3f;
  float farClip = 1000;
  bool orthographic = false;
  // Half the height in view, when orthographic.
  float orthographicSize = 9.6f;
  // A bit for each node layer.
  int cullingMask = -1;
  // Cameras draw from the lowest to the highest.
  float depth = 0;
  // One that does not clear draws over those before it.
  bool clears = true;
  Color clearColor{0, 0, 0, 1};
  // Drawn into each frame in place of the screen.
  std::shared_ptr<Texture> target;

 private:
  float HalfHeightAt(float distance) const;
  bool DrawsToScreen() const;
};
