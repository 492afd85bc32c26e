#pragma once

#include <span>

#include "engine/core/geometry.h"

// A place on the smooth curve through the points, of which there must be at least one. Every stretch between
// two points takes an equal part of `share`, which is held within 0 to 1.
Vec3 PointOnSpline(std::span<const Vec3> points, float share);
