#pragma once

#include <vector>

#include "atlas/pixels.h"

// Where boxes go on pages that are no larger than they need to be.
struct Packing {
  struct Spot {
    size_t page = 0;
    int x = 0, y = 0;
  };

  // Only the boxes' sizes matter, and none may exceed `largestPage`. Even sizes get even places.
  static Packing Of(const std::vector<PixelBox>& boxes, int largestPage);

  // One for each box, in their order.
  std::vector<Spot> spots;
  std::vector<PixelBox> pages;
};
