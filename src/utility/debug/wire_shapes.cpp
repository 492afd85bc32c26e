/*
 * Breaks each shape into straight segments and hands them to a pen, so the same geometry serves
 * both debug lines and gizmos. Frame gives round shapes their axes, and LevelSquare gives boxes
 * their corners. Larger shapes are built from smaller ones: cylinders, cones and capsules use
 * Circle, and an arrow's head is a Cone. The style changes details such as the size of that head.
 */
#include "utility/debug/wire_shapes.h"

#include <array>

namespace Vadu_Framework {
namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};
constexpr float kTiny = 1e-6f;
constexpr int kCapSegments = 25;

// A vector too short to have a direction becomes zero, where normalizing it would divide by almost
// nothing.
Vec3 Unit(Vec3 vector) { return glm::length(vector) > kTiny ? glm::normalize(vector) : Vec3(0); }

// Turns one vector toward another that is square to it and as long.
Vec3 Turn(Vec3 from, Vec3 toward, float degrees) {
  return from * std::cos(glm::radians(degrees)) + toward * std::sin(glm::radians(degrees));
}

// Three vectors of one length, square to each other, with `up` along the axis. `right` lies in the plane of
// the screen, so that flat shapes face the camera.
struct Frame {
  // For an axis along Y and length 1, `right` comes out as X and `forward` as Z. A zero axis makes
  // all three vectors zero.
  Frame(Vec3 axis, float length) : up(Unit(axis) * length) {
    Vec3 across = Unit(glm::cross(Unit(axis), kForward));
    // An axis along Z has no cross product with kForward, so X stands in.
    if (across == Vec3(0)) across = kRight;
    forward = glm::cross(across, up);
    // The cross product's length is the square of `length`, hence the trip through Unit.
    right = Unit(glm::cross(up, forward)) * length;
  }

  Vec3 up, forward, right;
};

using Square = std::array<Vec3, 4>;

// `y` is -1 for the lower face and 1 for the upper. The corners go round in order, so neighbours
// in the array share an edge.
Square LevelSquare(const Mat4& space, Vec3 center, Vec3 extents, float y) {
  Square corners = {Vec3(-1, y, -1), Vec3(1, y, -1), Vec3(1, y, 1), Vec3(-1, y, 1)};
  // The fourth component of 1 makes the matrix apply its translation as well.
  for (Vec3& corner : corners) corner = space * Vec4(center + corner * extents, 1);
  return corners;
}

// The middles of a capsule's two round ends.
std::pair<Vec3, Vec3> CapCentres(Vec3 start, Vec3 end, float radius) {
  const Vec3 middle = (start + end) / 2.f;
  // With tips at heights 0 and 4 and a radius of 1, the middles lie at 1 and 3. When the tips are
  // closer than two radii, both middles fall on the centre and the outline becomes that of a ball.
  const Vec3 side = Unit(end - start) * std::max(0.f, glm::distance(start, end) / 2 - radius);
  return {middle - side, middle + side};
}

}  // namespace

void WireShapes::Point(Vec3 position, float size) const {
  for (Vec3 axis : {kUp, kRight, kForward})
    pen(position + axis * size / 2.f, position - axis * size / 2.f,
        style == Style::Debug ? OrWhite(color) : color);
}

void WireShapes::Bounds(BoxBounds bounds) const {
  // Extents are already half sizes, so they go in undivided, unlike the size in LocalCube.
  const Square top = LevelSquare(Mat4(1), bounds.center, bounds.extents, 1);
  const Square bottom = LevelSquare(Mat4(1), bounds.center, bounds.extents, -1);
  for (int i = 0; i < 4; ++i) Line(top[i], top[(i + 1) % 4]);
  for (int i = 0; i < 4; ++i) Line(top[i], bottom[i]);
  for (int i = 0; i < 4; ++i) Line(bottom[i], bottom[(i + 1) % 4]);
}

void WireShapes::LocalCube(const Mat4& space, Vec3 size, Vec3 center) const {
  const Square bottom = LevelSquare(space, center, size / 2.f, -1);
  const Square top = LevelSquare(space, center, size / 2.f, 1);
  for (const Square& square : {bottom, top})
    for (int i = 0; i < 4; ++i) Line(square[i], square[(i + 1) % 4]);
  for (int i = 0; i < 4; ++i) Line(bottom[i], top[i]);
}

void WireShapes::Circle(Vec3 position, Vec3 up, float radius) const {
  const Frame frame(style == Style::Gizmo && up == Vec3(0) ? kUp : up, radius);
  Vec3 previous = position + frame.right;
  // The first pass only draws a segment of no length; the 90 that follow, of 4 degrees each, end
  // at 360 and close the circle.
  for (int degrees = 0; degrees <= 360; degrees += 4) {
    const Vec3 next = position + Turn(frame.right, frame.forward, degrees);
    pen(previous, next, OrWhite(color));
    previous = next;
  }
}

void WireShapes::WireSphere(Vec3 position, float radius) const {
  // Three circles, one around each world axis, are drawn together in 36 steps.
  for (int degrees = 10; degrees <= 360; degrees += 10)
    for (auto [from, toward] : {std::pair(kForward, kUp), {kRight, kForward}, {kRight, kUp}})
      Line(position + Turn(from, toward, degrees - 10) * radius,
           position + Turn(from, toward, degrees) * radius);
}

void WireShapes::Cylinder(Vec3 start, Vec3 end, float radius) const {
  // The frame's vectors are as long as the radius, so adding one to a centre gives a point on the
  // rim.
  const Frame frame(end - start, radius);
  Circle(start, frame.up, radius);
  Circle(end, -frame.up, radius);
  Circle((start + end) / 2.f, frame.up, radius);
  for (Vec3 side : {frame.right, -frame.right, frame.forward, -frame.forward}) Line(start + side, end + side);
  for (Vec3 centre : {start, end})
    for (Vec3 side : {frame.right, frame.forward}) Line(centre - side, centre + side);
}

void WireShapes::Cone(Vec3 position, Vec3 direction, float angle) const {
  const float height = glm::length(direction);
  const Frame frame(direction, 1);
  const float steepness = std::cos(glm::radians(angle));
  // The slant is longer than the height: a height of 1 at 45 degrees gives about 1.41. Near 90
  // degrees the cosine nears zero, and a slant of 0 avoids the division.
  const float slantLength = std::abs(steepness) > kTiny ? height / steepness : 0;
  const auto slant = [&](Vec3 side) { return Turn(frame.up, side, angle) * slantLength; };

  for (Vec3 side : {frame.forward, -frame.forward, frame.right, -frame.right})
    Line(position, position + slant(side));
  // The distance from the base's centre to the end of a slant is the base radius, which is 1 in
  // that example.
  const float baseRadius = glm::distance(direction, slant(frame.forward));
  Circle(position + direction, frame.up, baseRadius);
  // Halfway up, the cone is half as wide.
  Circle(position + direction / 2.f, frame.up, baseRadius / 2);
}

void WireShapes::Arrow(Vec3 position, Vec3 direction) const {
  const float headShare = style == Style::Debug ? 0.25f : 0.333f;
  Line(position, position + direction);
  // The head has its tip at the arrow's end and opens backwards, hence the reversed direction.
  Cone(position + direction, -direction * headShare, 15);
}

void WireShapes::Capsule(Vec3 start, Vec3 end, float radius) const {
  const Frame frame(end - start, radius);
  // The straight sides run between these middles, not between the given tips, which leaves room
  // for the round ends.
  const auto [first, second] = CapCentres(start, end, radius);
  Circle(first, frame.up, radius);
  Circle(second, -frame.up, radius);
  CapsuleOutline(first, second, frame.up, {frame.right, -frame.right, frame.forward, -frame.forward});
}

void WireShapes::Capsule2D(Vec3 start, Vec3 end, float radius) const {
  const Frame frame(end - start, radius);
  const auto [first, second] = CapCentres(start, end, radius);
  // With only two opposite sides, the outline stays flat and faces along the screen's plane.
  CapsuleOutline(first, second, frame.up, {frame.right, -frame.right});
}

void WireShapes::CapsuleOutline(Vec3 start, Vec3 end, Vec3 up, std::initializer_list<Vec3> rim) const {
  // 25 steps of 3.6 degrees make up the quarter turn from the rim to the pole.
  constexpr float kStep = 90.f / kCapSegments;
  for (Vec3 side : rim) Line(start + side, end + side);
  for (int i = 1; i <= kCapSegments; ++i)
    for (auto [centre, pole] : {std::pair(start, -up), {end, up}})
      for (Vec3 side : rim)
        Line(centre + Turn(side, pole, kStep * i), centre + Turn(side, pole, kStep * (i - 1)));
}

}  // namespace Vadu_Framework
