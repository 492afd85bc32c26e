#pragma once

#include <vector>

#include "engine/core/geometry.h"

class Painter;

// Thin lines for finding faults. Each lasts for the frame it was added in, or for that many real seconds.
namespace DebugLines {

// As the main camera sees it: over everything, or with the depth test behind whatever is nearer than its
// middle.
void InWorld(Vec3 from, Vec3 to, Color color = {}, float seconds = 0, bool depthTest = false);
// In pixels of the view, with y up.
void OnScreen(Vec2 from, Vec2 to, Color color = {}, float seconds = 0);

// The overlay marks things out in the world for one frame, over everything, in its current colour.
void Overlay(Vec3 from, Vec3 to);
Color OverlayColor();
void SetOverlayColor(Color color);

// For the renderer, which draws the depth-tested lines in among the scene and the others last.
struct Segment {
  void DrawInWorld(Painter& painter) const;

  Vec3 from, to;
  Color color;
};
std::vector<Segment> DepthTested();
void DrawOnTop(Painter& painter);

}  // namespace DebugLines
