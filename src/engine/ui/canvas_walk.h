#pragma once

#include "engine/core/node.h"

class Painter;

// The two walks over a canvas's branch. Both stop at other canvases, and heed the groups above the root as
// well.

void PaintBranch(const Node& root, Painter& painter);
// The nodes that take the pointer at that point, front to back.
std::vector<Node*> HitsInBranch(Node& root, Vec3 worldPoint);
