#pragma once

#include <vector>

#include "engine/render/drawable.h"

// A band of plain colour through a list of points, such as a fishing line or a rope.
class LineView : public Drawable {
 public:
  static void Describe(Type<LineView>& type);

  void Draw(Painter& painter) override;

  std::vector<Vec3> points;
  float width = 0.05f;
  // Otherwise the points and the width are in the node's space.
  bool worldSpace = false;
  // Joins the last point to the first.
  bool loop = false;

 private:
  Vec3 SideAt(int index) const;
};
