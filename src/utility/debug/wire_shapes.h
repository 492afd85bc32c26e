#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace Vadu_Framework {

// An upright box: its middle, and half its size.
struct BoxBounds {
  Vec3 center{0};
  Vec3 extents{0};
};

// Breaks shapes into straight segments and hands them to a pen. AdvancedDebug and AdvancedGizmos both draw
// with this, in styles that differ in a few details.
class WireShapes {
 public:
  enum class Style { Debug, Gizmo };
  using Pen = std::function<void(Vec3 from, Vec3 to, Color color)>;

  WireShapes(Style style, Color color, Pen pen) : style(style), color(color), pen(std::move(pen)) {}

  void Point(Vec3 position, float size) const;
  void Bounds(BoxBounds bounds) const;
  void LocalCube(const Mat4& space, Vec3 size, Vec3 center) const;
  void Circle(Vec3 position, Vec3 up, float radius) const;
  void WireSphere(Vec3 position, float radius) const;
  void Cylinder(Vec3 start, Vec3 end, float radius) const;
  void Cone(Vec3 position, Vec3 direction, float angle) const;
  void Arrow(Vec3 position, Vec3 direction) const;
  void Capsule(Vec3 start, Vec3 end, float radius) const;
  void Capsule2D(Vec3 start, Vec3 end, float radius) const;

  // Takes the all-zero colour for one that was never set.
  static Color OrWhite(Color color) { return color == Color{0, 0, 0, 0} ? Color{} : color; }

 private:
  void Line(Vec3 from, Vec3 to) const { pen(from, to, color); }
  void CapsuleOutline(Vec3 start, Vec3 end, Vec3 up, std::initializer_list<Vec3> rim) const;

  Style style;
  Color color;
  Pen pen;
};

}  // namespace Vadu_Framework
