/*
 * Does the geometry of colliders on four corners and a radius. IsFlat is the gate: Contains and
 * Overlaps ask it first, so neither works on a shape with no area. Between and FarthestShiftTo
 * pair corners by index, so both outlines must list them in the same order.
 */
#include "engine/physics/outline.h"

#include <box2d/b2_distance.h>

namespace {

constexpr float kLeastThickness = 1e-4f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::array<b2Vec2, 4> PointsOf(const Outline& outline) {
  std::array<b2Vec2, 4> points;
  std::ranges::transform(outline.corners, points.begin(),
                         [](Vec2 corner) { return b2Vec2(corner.x, corner.y); });
  return points;
}

}  // namespace

Outline Outline::Between(const Outline& from, const Outline& to, float share) {
  Outline between{.radius = Lerp(from.radius, to.radius, share)};
  for (size_t i = 0; i < between.corners.size(); ++i)
    between.corners[i] = Lerp(from.corners[i], to.corners[i], share);
  return between;
}

float Outline::Thickness() const {
  if (IsCircle()) return 2 * radius;
  const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
  const float longest = std::max(glm::length(across), glm::length(up));
  // The parallelogram's area over its longer side: (4, 0) and (1, 2) give 8 / 4 = 2.
  return longest > 0 ? std::abs(Cross(across, up)) / longest : 0;
}

// Written so that a pose that is not a number also counts as flat.
bool Outline::IsFlat() const {
  // The second test is for a circle, whose thickness comes from its radius alone and would hide a
  // centre that is not a number.
  return !(Thickness() > kLeastThickness) || std::isnan(corners[0].x + corners[0].y);
}

Rect Outline::Bounds() const {
  Rect bounds{corners[0], corners[0]};
  for (Vec2 corner : corners) bounds = bounds.Union({corner - radius, corner + radius});
  return bounds;
}

bool Outline::Contains(Vec2 point) const {
  if (IsFlat()) return false;
  const Vec2 offset = point - corners[0];
  if (IsCircle()) return glm::length(offset) <= radius;
  const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
  // Solves offset = x * across + y * up. With across (4, 0), up (0, 2) and offset (1, 1) it gives
  // (2, 4) / 8 = (0.25, 0.5), which is inside. Corners in the opposite order flip both signs, and
  // the division cancels that.
  const Vec2 share = Vec2(Cross(offset, up), Cross(across, offset)) / Cross(across, up);
  return Rect{Vec2(0), Vec2(1)}.Contains(share);
}

bool Outline::Overlaps(const Outline& other) const {
  if (IsFlat() || other.IsFlat()) return false;
  const auto mine = PointsOf(*this), theirs = PointsOf(other);
  b2DistanceInput input;
  // The proxies keep pointers to the points, so both arrays must live until b2Distance returns. A
  // circle is one point plus its radius.
  input.proxyA.Set(mine.data(), IsCircle() ? 1 : 4, radius);
  input.proxyB.Set(theirs.data(), other.IsCircle() ? 1 : 4, other.radius);
  input.transformA.SetIdentity();
  input.transformB.SetIdentity();
  input.useRadii = true;
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < kLeastThickness;
}

float Outline::FarthestShiftTo(const Outline& other) const {
  float shift = 0;
  for (size_t i = 0; i < corners.size(); ++i)
    shift = std::max(shift, glm::distance(corners[i], other.corners[i]));
  return shift + std::abs(radius - other.radius);
}
