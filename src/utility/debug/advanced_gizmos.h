#pragma once

#include <string_view>

#include "utility/debug/wire_shapes.h"

class Node;

namespace Vadu_Framework {

// Wire shapes that mark out an object for the current frame, white unless told otherwise. Angles are in
// degrees, from the axis.
class AdvancedGizmos {
 public:
  static void Point(Vec3 position, Color color = {}, float size = 1);
  static void Bounds(BoxBounds bounds, Color color = {});
  static void LocalCube(const Node& transform, Vec3 size, Color color = {}, Vec3 center = Vec3(0));
  static void LocalCube(const Mat4& space, Vec3 size, Color color = {}, Vec3 center = Vec3(0));
  static void Circle(Vec3 position, Vec3 up, Color color = {}, float radius = 1);
  static void Circle(Vec3 position, Color color = {}, float radius = 1);
  static void Cylinder(Vec3 start, Vec3 end, Color color = {}, float radius = 1);
  static void Cone(Vec3 position, Vec3 direction, Color color = {}, float angle = 45);
  static void Cone(Vec3 position, Color color = {}, float angle = 45);
  static void Arrow(Vec3 position, Vec3 direction, Color color = {});
  static void Capsule(Vec3 start, Vec3 end, Color color = {}, float radius = 1);

  // Labels are accepted, but not drawn.
  static void TextPoint(Vec3 /*position*/, std::string_view /*text*/) {}
  static void BracketIndicator(Vec3 /*startPosition*/, Vec3 /*endPosition*/, std::string_view /*text*/,
                               Color /*color*/, float /*spacing*/ = 1, float /*arrowSize*/ = 2) {}
};

}  // namespace Vadu_Framework
