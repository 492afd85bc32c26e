#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/picture.h"

// A place's art that spills onto a second page switches pages at almost every sprite it draws; any desktop
// graphics card takes this size.
constexpr int kLargestPage = 4096;
// Each sprite's edge is repeated this far around it, which is still one pixel on the half-size page.
constexpr int kSpriteBorder = 2;

struct RasterSprite {
  std::string name;
  // Its width and height are even, so that it halves exactly.
  Picture picture;
  // As the index gives them: width, height, pivot x and y, then the left, top, right and bottom slices.
  std::array<double, 8> measures{};
};

// The drawing as the sprite `name`, or each part of a sheet as `name/id`. Throws ArtError.
std::vector<RasterSprite> Rasterise(const std::string& name, const std::string& svg);
