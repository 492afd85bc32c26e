/*
 * Gives the engine its vector, colour and rectangle values and the blending helpers over them. The
 * Lerp forms clamp the share and pass it to LerpUnclamped, which extrapolates outside 0 to 1.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The w part comes first.
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Channels run from 0 to 1. Authored as "#rrggbb", "#rrggbbaa" or a list of numbers.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Divides without clamping: (255, 51, 0) gives (1, 0.2, 0, 1).
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

// An upright rectangle with y up. Authored as [x, y, width, height].
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  // Also catches the inverted result of Intersection on rectangles that lie apart: x spans 0 to 1
  // and 2 to 3 give min 2 and max 1.
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges count as inside, so a point on a shared edge is in both rectangles.
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  // Empty rectangles are not skipped: joining with a default Rect stretches the result to the
  // origin.
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}
// Color has no + or -, so the template cannot serve it; overload resolution prefers this one.
Color LerpUnclamped(const Color& from, const Color& to, float share);

inline float Lerp(float from, float to, float share) { return LerpUnclamped(from, to, Clamp01(share)); }
template <class T>
T Lerp(const T& from, const T& to, float share) {
  return LerpUnclamped(from, to, Clamp01(share));
}

// Where `value` lies between the two, from 0 to 1.
inline float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 2.5 gives 0.75.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);

// Degrees, turning about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle lies in [0, 360).
Vec3 ToEuler(Quat rotation);
