#pragma once

#include "engine/core/geometry.h"

class Painter;

// Thin lines over everything else. Each lasts for the frame it was added in, or for that many real seconds.
namespace DebugLines {

// As the main camera sees it.
void InWorld(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);
// In pixels of the view, with y up.
void OnScreen(Vec2 from, Vec2 to, Color color = {}, float seconds = 0);

// For the renderer.
void Draw(Painter& painter);

}  // namespace DebugLines
