#pragma once

#include "engine/core/geometry.h"
#include "engine/data/json.h"

class Reader;

// Room inside the edges of a rectangle. Authored as one number, [sides, top and bottom] or
// [left, top, right, bottom].
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  void ReadFrom(const Json& json, Reader& reader);
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

// A place in a rectangle, from (0, 0) at the bottom left to (1, 1). Authored as [x, y] or by name: center,
// top, bottom, left, right, top-left, top-right, bottom-left, bottom-right.
struct Spot {
  Vec2 share{0.5f};

  void ReadFrom(const Json& json, Reader& reader);
};

// The part of its parent that a rectangle holds on to. Authored as a spot, as [minX, minY, maxX, maxY], or as
// fill, fill-width, fill-height, fill-top, fill-bottom, fill-left or fill-right.
struct Anchors {
  Vec2 min{0.5f}, max{0.5f};

  void ReadFrom(const Json& json, Reader& reader);
};
