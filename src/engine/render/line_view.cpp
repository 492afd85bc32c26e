/*
 * Builds a soft-edged band out of plain quads, three side by side for each piece between
 * neighbouring points. Draw works out how wide one pixel is and sets four rails across the band
 * from that, while SideAt gives the direction and stretch of those rails at each point.
 */
#include "engine/render/line_view.h"

#include "engine/data/describe.h"
#include "engine/render/painter.h"

REGISTER_TYPE(LineView);

namespace {

// Zero for points that coincide, where normalizing would divide by zero and spread NaN through the
// band.
Vec2 UnitOrZero(Vec2 vector) { return glm::length(vector) > 1e-6f ? glm::normalize(vector) : Vec2(0); }

}  // namespace

void LineView::Describe(Type<LineView>& type) {
  type.Base<Drawable>().Field("points", &LineView::points).Field("width", &LineView::width);
  type.Field("worldSpace", &LineView::worldSpace).Field("loop", &LineView::loop);
}

// The unit step across the band at a point, lengthened at a bend so that both pieces keep their width.
Vec3 LineView::SideAt(int index) const {
  // Indices from -1 to count are valid: a loop wraps them, while an open line repeats its end
  // point, which makes the missing direction zero.
  const int count = static_cast<int>(points.size());
  const auto point = [&](int i) {
    return Vec2(points[loop ? (i + count) % count : std::clamp(i, 0, count - 1)]);
  };
  const Vec2 in = UnitOrZero(point(index) - point(index - 1)),
             out = UnitOrZero(point(index + 1) - point(index));
  const Vec2 along = UnitOrZero(in + out);
  // A right-angled bend has dot products of 0.71, so the side grows to 1.41. The floor of 0.5
  // stops a sharp bend from growing a spike longer than twice the width. Taking the larger product
  // lets the one real direction decide at an open end.
  const float mitre = 1 / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f});
  return Vec3(-along.y, along.x, 0) * mitre;
}

void LineView::Draw(Painter& painter) {
  if (worldSpace) painter.SetTransform(Mat4(1));
  // Measured after the transform is chosen, since the answer depends on it.
  const float unit = painter.PixelsPerUnit();
  // Each side fades out over one pixel, since nothing else smooths the edges.
  const float fade = unit > 0 ? 1 / unit : 0;
  // Half of each fade counts towards the width: at a width of 0.05 and a pixel of 0.01 the rails
  // lie at 0.02 and 0.03 from the middle.
  const float solid = std::max(width - fade, 0.f) / 2;
  const std::array<float, 4> offsets{-solid - fade, -solid, solid, solid + fade};
  // A band thinner than a pixel has no solid part and is dimmed instead: half a pixel wide gives
  // half the alpha.
  const Color core = Color().WithAlpha(width < fade ? width / fade : 1), edge = core.WithAlpha(0);
  const std::array<Color, 4> colors{edge, core, core, edge};

  const int count = static_cast<int>(points.size());
  // With no points the body never runs, so the remainder below is never taken by zero.
  for (int from = 0; from < (loop ? count : count - 1); ++from) {
    const int to = (from + 1) % count;
    // Neighbouring pieces get the same side at the point they share, so their edges meet.
    const Vec3 fromSide = SideAt(from), toSide = SideAt(to);
    const auto vertex = [&](int point, Vec3 side, int rail) {
      return Painter::Vertex{points[point] + side * offsets[rail], {}, colors[rail]};
    };
    for (int rail = 0; rail < 3; ++rail)
      painter.Quad(nullptr, {vertex(from, fromSide, rail), vertex(to, toSide, rail),
                             vertex(to, toSide, rail + 1), vertex(from, fromSide, rail + 1)});
  }
}
