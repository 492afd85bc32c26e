/*
 * Draws each wire shape into a callback that counts its segments and measures the box around them,
 * then compares both with a table. The colour tells apart the segments drawn in the colour passed
 * in and those that come out in the default Color{}, counted as white.
 */
#include "utility/debug/wire_shapes.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using Vadu_Framework::WireShapes;

namespace {

using Style = WireShapes::Style;
constexpr Color kUnset{0, 0, 0, 0};

TEST(WireShapes, EachShapeHasItsSegmentsAndFillsItsBox) {
  const Vec3 zero(0), up(0, 1, 0);
  // Takes local x from -1..1 to 3..7: doubled, then moved by 5.
  const Mat4 stretched = glm::scale(glm::translate(Mat4(1), {5, 0, 0}), {2, 1, 1});
  // The arrow's head is a quarter of its length of 4, opening 15 degrees to each side, which gives
  // a radius of about 0.27.
  const float head = 0.25f * 4 * std::tan(glm::radians(15.f));
  const struct {
    const char* name;
    std::function<void(WireShapes&)> draw;
    int segments, white;
    Vec3 min, max;
    Style style = Style::Debug;
  } cases[] = {
      {"point", [&](auto& s) { s.Point(up, 2); }, 3, 3, {-1, 0, -1}, {1, 2, 1}},
      {"gizmo point", [&](auto& s) { s.Point(up, 0); }, 3, 0, up, up, Style::Gizmo},
      {"bounds",
       [&](auto& s) {
         // The second vector holds half sizes: y runs from 1 - 2 = -1 to 1 + 2 = 3.
         s.Bounds({up, {1, 2, 3}});
       },
       12,
       0,
       {-1, -1, -3},
       {1, 3, 3}},
      {"cube", [&](auto& s) { s.LocalCube(stretched, Vec3(2), up); }, 12, 0, {3, 0, -1}, {7, 2, 1}},
      {"circle",
       [&](auto& s) {
         // The length of the axis, 3 here, has no bearing on the radius.
         s.Circle(zero, {0, 0, 3}, 2);
       },
       91,
       91,
       {-2, -2, 0},
       {2, 2, 0}},
      {"no axis", [&](auto& s) { s.Circle(up, zero, 2); }, 91, 91, up, up},
      {"gizmo, no axis",
       [&](auto& s) { s.Circle(zero, zero, 2); },
       91,
       91,
       {-2, 0, -2},
       {2, 0, 2},
       Style::Gizmo},
      {"sphere", [&](auto& s) { s.WireSphere(zero, 2); }, 108, 0, Vec3(-2), Vec3(2)},
      {"cylinder", [&](auto& s) { s.Cylinder(zero, up, 2); }, 281, 273, {-2, 0, -2}, {2, 1, 2}},
      {"cone", [&](auto& s) { s.Cone(zero, up * 2.f, 45); }, 186, 182, {-2, 0, -2}, {2, 2, 2}},
      {"arrow", [&](auto& s) { s.Arrow(zero, up * 4.f); }, 187, 182, {-head, 0, -head}, {head, 4, head}},
      {"no direction", [&](auto& s) { s.Arrow(up, zero); }, 187, 182, up, up, Style::Gizmo},
      {"capsule", [&](auto& s) { s.Capsule(zero, up * 6.f, 1); }, 386, 182, {-1, 0, -1}, {1, 6, 1}},
      {"short and flat", [&](auto& s) { s.Capsule2D(zero, up * 2.f, 2); }, 102, 0, {-2, -1, 0}, {2, 3, 0}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    int segments = 0, white = 0;
    Vec3 min(99), max(-99);
    WireShapes shapes(expected.style, kUnset, [&](Vec3 from, Vec3 to, Color color) {
      // A NaN in either end carries over into the sum. The assertion leaves only this callback, so
      // the rest of the shape is still drawn.
      ASSERT_FALSE(glm::any(glm::isnan(from + to)));
      ++segments;
      white += color == Color{};
      min = glm::min(min, glm::min(from, to));
      max = glm::max(max, glm::max(from, to));
    });
    expected.draw(shapes);
    EXPECT_EQ(segments, expected.segments);
    EXPECT_EQ(white, expected.white);
    // Both corners share one tolerance, since the distances are added up.
    EXPECT_LT(glm::distance(min, expected.min) + glm::distance(max, expected.max), 0.01f);
  }
}

}  // namespace
