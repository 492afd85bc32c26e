#pragma once

#include <array>

#include "engine/core/geometry.h"

// A collider's area in the xy plane: a parallelogram, or a circle (all corners at its centre, and a radius).
struct Outline {
  static Outline Circle(Vec2 centre, float radius) { return {{centre, centre, centre, centre}, radius}; }
  static Outline Between(const Outline& from, const Outline& to, float share);

  bool IsCircle() const { return radius > 0; }
  // Across the narrowest way.
  float Thickness() const;
  // Scaled to nothing: it touches nothing and takes no taps.
  bool IsFlat() const;
  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  bool Overlaps(const Outline& other) const;
  // The most that any part of it differs from the same part of the other.
  float FarthestShiftTo(const Outline& other) const;

  // In order round the edge, either way.
  std::array<Vec2, 4> corners{};
  float radius = 0;
};
