/*
 * Turns each call into a short-lived WireShapes whose pen draws lines in the world. Shapes packs
 * the colour, duration and depth test into that pen, and WireShapes works out the segments. No
 * state is kept here between calls, so a shape that should stay must be given a duration or be
 * drawn again each frame.
 */
#include "utility/debug/advanced_debug.h"

#include "engine/core/node.h"
#include "engine/render/debug_lines.h"

namespace Vadu_Framework {
namespace {

// The lambda copies duration and depthTest, so the pen stays valid after this function returns.
// The ink comes with each segment, since a shape may swap the given colour for another.
WireShapes Shapes(Color color, float duration, bool depthTest) {
  return {WireShapes::Style::Debug, color,
          [=](Vec3 from, Vec3 to, Color ink) { DebugLines::InWorld(from, to, ink, duration, depthTest); }};
}

}  // namespace

void AdvancedDebug::Point(Vec3 position, Color color, float scale, float duration, bool depthTest) {
  Shapes(color, duration, depthTest).Point(position, scale);
}

void AdvancedDebug::Bounds(BoxBounds bounds, Color color, float duration, bool depthTest) {
  Shapes(color, duration, depthTest).Bounds(bounds);
}

void AdvancedDebug::LocalCube(const Node& transform, Vec3 size, Color color, Vec3 center, float duration,
                              bool depthTest) {
  // The node's matrix is read at the time of the call, so a cube with a long duration does not
  // follow the node afterwards.
  Shapes(color, duration, depthTest).LocalCube(transform.LocalToWorld(), size, center);
}

void AdvancedDebug::LocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center, float duration,
                              bool depthTest) {
  // This overload passes the colour through OrWhite before the shape sees it; the one that takes a
  // node hands it on as given.
  Shapes(WireShapes::OrWhite(color), duration, depthTest).LocalCube(space, size, center);
}

void AdvancedDebug::Circle(Vec3 position, Vec3 up, Color color, float radius, float duration,
                           bool depthTest) {
  Shapes(color, duration, depthTest).Circle(position, up, radius);
}

void AdvancedDebug::Circle(Vec3 position, Color color, float radius, float duration, bool depthTest) {
  // The world's Y axis as normal lays the circle flat.
  Shapes(color, duration, depthTest).Circle(position, {0, 1, 0}, radius);
}

void AdvancedDebug::WireSphere(Vec3 position, Color color, float radius, float duration, bool depthTest) {
  Shapes(color, duration, depthTest).WireSphere(position, radius);
}

void AdvancedDebug::Cylinder(Vec3 start, Vec3 end, Color color, float radius, float duration,
                             bool depthTest) {
  Shapes(color, duration, depthTest).Cylinder(start, end, radius);
}

void AdvancedDebug::Cone(Vec3 position, Vec3 direction, Color color, float angle, float duration,
                         bool depthTest) {
  Shapes(color, duration, depthTest).Cone(position, direction, angle);
}

void AdvancedDebug::Cone(Vec3 position, Color color, float angle, float duration, bool depthTest) {
  // A direction of length 1 makes this cone one unit high; at 45 degrees its base radius is 1 as
  // well.
  Shapes(color, duration, depthTest).Cone(position, {0, 1, 0}, angle);
}

void AdvancedDebug::Arrow(Vec3 position, Vec3 direction, Color color, float duration, bool depthTest) {
  // In the Debug style the head takes a quarter of the arrow's length, so an arrow of length 4 has
  // a head 1 long.
  Shapes(color, duration, depthTest).Arrow(position, direction);
}

void AdvancedDebug::Capsule(Vec3 start, Vec3 end, Color color, float radius, float duration, bool depthTest) {
  Shapes(color, duration, depthTest).Capsule(start, end, radius);
}

void AdvancedDebug::DebugCapsule2D(Vec3 start, Vec3 end, Color color, float radius, float duration,
                                   bool depthTest) {
  Shapes(color, duration, depthTest).Capsule2D(start, end, radius);
}

}  // namespace Vadu_Framework
