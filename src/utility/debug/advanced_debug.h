/*
 * Offers one-line calls that draw wire shapes in the world, with defaults for all but the
 * geometry. Where a shape needs an axis, the overload without one uses the world's Y axis. Lengths
 * and positions are in world units, except for the cubes, which are measured in the space they are
 * given.
 */
#pragma once

#include "utility/debug/wire_shapes.h"

class Node;

namespace Vadu_Framework {

// Wire shapes for finding faults, white unless told otherwise. Each stays for `duration` real seconds, or for
// one frame. Angles are in degrees, from the axis.
class AdvancedDebug {
 public:
  // `scale` is the full length of each of the three crossing lines, so 1 reaches half a unit each
  // way.
  static void Point(Vec3 position, Color color = {}, float scale = 1, float duration = 0,
                    bool depthTest = true);
  static void Bounds(BoxBounds bounds, Color color = {}, float duration = 0, bool depthTest = true);
  // `size` and `center` are in the node's own space, so its rotation and scale apply to them.
  static void LocalCube(const Node& transform, Vec3 size, Color color = {}, Vec3 center = Vec3(0),
                        float duration = 0, bool depthTest = true);
  static void LocalCube(const Mat4& space, Vec3 size, Color color = {}, Vec3 center = Vec3(0),
                        float duration = 0, bool depthTest = true);
  // `up` is the circle's normal and its length is ignored. A zero vector shrinks the circle to a
  // point.
  static void Circle(Vec3 position, Vec3 up, Color color = {}, float radius = 1, float duration = 0,
                     bool depthTest = true);
  static void Circle(Vec3 position, Color color = {}, float radius = 1, float duration = 0,
                     bool depthTest = true);
  static void WireSphere(Vec3 position, Color color = {}, float radius = 1, float duration = 0,
                         bool depthTest = true);
  static void Cylinder(Vec3 start, Vec3 end, Color color = {}, float radius = 1, float duration = 0,
                       bool depthTest = true);
  // `position` is the tip, and the length of `direction` is the height.
  static void Cone(Vec3 position, Vec3 direction, Color color = {}, float angle = 45, float duration = 0,
                   bool depthTest = true);
  static void Cone(Vec3 position, Color color = {}, float angle = 45, float duration = 0,
                   bool depthTest = true);
  static void Arrow(Vec3 position, Vec3 direction, Color color = {}, float duration = 0,
                    bool depthTest = true);
  // `start` and `end` are the outermost tips, round ends included, as long as they are at least
  // two radii apart.
  static void Capsule(Vec3 start, Vec3 end, Color color = {}, float radius = 1, float duration = 0,
                      bool depthTest = true);
  static void DebugCapsule2D(Vec3 start, Vec3 end, Color color = {}, float radius = 1, float duration = 0,
                             bool depthTest = true);
};

}  // namespace Vadu_Framework
