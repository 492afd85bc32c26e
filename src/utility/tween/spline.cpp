#include "utility/tween/spline.h"

Vec3 PointOnSpline(std::span<const Vec3> points, float share) {
  const size_t last = points.size() - 1;
  const float place = Clamp01(share) * last;
  const auto index = static_cast<size_t>(place);
  if (index >= last) return points.back();

  const Vec3 from = points[index];
  const Vec3 to = points[index + 1];
  // The curve passes a point parallel to the line between its neighbours; at the ends it heads straight on.
  const Vec3 leaving = index > 0 ? (to - points[index - 1]) / 2.f : to - from;
  const Vec3 arriving = index + 1 < last ? (points[index + 2] - from) / 2.f : to - from;

  const float t = place - index;
  const float rest = 1 - t;
  return from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * (t * rest);
}
