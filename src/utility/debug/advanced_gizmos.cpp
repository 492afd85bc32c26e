/*
 * Draws wire shapes as overlay lines through WireShapes in its Gizmo style. Each call builds a
 * shape around DrawSegment, which gets the finished segments one by one. The overlay colour is
 * shared state, so it is borrowed for a segment and then given back.
 */
#include "utility/debug/advanced_gizmos.h"

#include "engine/core/node.h"
#include "engine/render/debug_lines.h"

namespace Vadu_Framework {
namespace {

// Overlay takes no colour of its own and draws in the shared one. Without the last step, whatever
// the caller draws next would come out in this shape's ink.
void DrawSegment(Vec3 from, Vec3 to, Color ink) {
  const Color callers = DebugLines::OverlayColor();
  DebugLines::SetOverlayColor(ink);
  DebugLines::Overlay(from, to);
  DebugLines::SetOverlayColor(callers);
}

WireShapes Shapes(Color color) { return {WireShapes::Style::Gizmo, color, DrawSegment}; }

}  // namespace

void AdvancedGizmos::Point(Vec3 position, Color color, float size) { Shapes(color).Point(position, size); }

void AdvancedGizmos::Bounds(BoxBounds bounds, Color color) { Shapes(color).Bounds(bounds); }

void AdvancedGizmos::LocalCube(const Node& transform, Vec3 size, Color color, Vec3 center) {
  Shapes(color).LocalCube(transform.LocalToWorld(), size, center);
}

void AdvancedGizmos::LocalCube(const Mat4& space, Vec3 size, Color color, Vec3 center) {
  Shapes(color).LocalCube(space, size, center);
}

void AdvancedGizmos::Circle(Vec3 position, Vec3 up, Color color, float radius) {
  // In this style a zero `up` is taken as the world's Y axis, so the circle still shows.
  Shapes(color).Circle(position, up, radius);
}

void AdvancedGizmos::Circle(Vec3 position, Color color, float radius) {
  Shapes(color).Circle(position, {0, 1, 0}, radius);
}

void AdvancedGizmos::Cylinder(Vec3 start, Vec3 end, Color color, float radius) {
  Shapes(color).Cylinder(start, end, radius);
}

void AdvancedGizmos::Cone(Vec3 position, Vec3 direction, Color color, float angle) {
  Shapes(color).Cone(position, direction, angle);
}

void AdvancedGizmos::Cone(Vec3 position, Color color, float angle) {
  Shapes(color).Cone(position, {0, 1, 0}, angle);
}

void AdvancedGizmos::Arrow(Vec3 position, Vec3 direction, Color color) {
  // The head takes about a third of the length here, against a quarter in the Debug style.
  Shapes(color).Arrow(position, direction);
}

void AdvancedGizmos::Capsule(Vec3 start, Vec3 end, Color color, float radius) {
  Shapes(color).Capsule(start, end, radius);
}

}  // namespace Vadu_Framework
