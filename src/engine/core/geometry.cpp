/*
 * Steps values towards a target and converts between quaternions and Euler angles. FromEuler and
 * ToEuler rely on the same turning order, so a change to one needs the other.
 */
#include "engine/core/geometry.h"

Color LerpUnclamped(const Color& from, const Color& to, float share) {
  return {LerpUnclamped(from.r, to.r, share), LerpUnclamped(from.g, to.g, share),
          LerpUnclamped(from.b, to.b, share), LerpUnclamped(from.a, to.a, share)};
}

float MoveTowards(float from, float to, float step) {
  return std::abs(to - from) <= step ? to : from + std::copysign(1.f, to - from) * step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = glm::distance(from, to);
  // The second test matters for a negative step, where equal points would otherwise divide by
  // zero.
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  const Quat roll = glm::angleAxis(angles.z, Vec3(0, 0, 1));
  if (degrees.x == 0 && degrees.y == 0) return roll;
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) * roll;
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the element just past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  // Looking straight up or down, y and z turn about the same axis; y takes it all.
  Vec3 angles{std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0};
  if (std::abs(sinX) < 0.99999f)
    angles = {angles.x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])};
  angles = glm::degrees(angles);
  // -90 becomes 270, while a rounding leftover such as -0.00005 becomes 0 instead of nearly 360.
  for (int axis = 0; axis < 3; ++axis)
    angles[axis] = angles[axis] < -1e-4f ? angles[axis] + 360 : std::max(0.f, angles[axis]);
  return angles;
}
