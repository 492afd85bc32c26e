/*
 * Composes lines and sprites from the painter's basic quads. The sprite calls return early without
 * a texture, because a null one would make Quad fill the area with plain colour. Sliced and Tiled
 * cut the area into pieces and use PartOf to find the matching part of the sprite for each.
 */
#include "engine/render/painter.h"

namespace {

// Where one axis of a nine-slice is cut, on screen and as shares of the sprite.
struct Cuts {
  std::array<float, 4> place, share;
};

// A length of 100 with borders of 10 on a sprite 40 long, at scale 1, is cut at 0, 10, 90 and 100,
// and the sprite at 0, 0.25, 0.75 and 1.
Cuts Cut(float from, float to, float firstBorder, float lastBorder, float spriteLength, float scale) {
  return {{from, from + firstBorder * scale, to - lastBorder * scale, to},
          {0, firstBorder / spriteLength, 1 - lastBorder / spriteLength, 1}};
}

// `shares` is measured from the sprite's bottom left.
Rect PartOf(const Rect& uv, const Rect& shares) {
  // Vertical shares are flipped because uv.min is the top left: the bottom quarter, 0 to 0.25,
  // reads from 0.75 to 1 down the sprite.
  return {uv.min + uv.Size() * Vec2(shares.min.x, 1 - shares.max.y),
          uv.min + uv.Size() * Vec2(shares.max.x, 1 - shares.min.y)};
}

}  // namespace

void Painter::Line(Vec3 from, Vec3 to, float width, Color color) {
  const Vec2 along = to - from;
  // Avoids normalizing a zero vector. Depth is ignored, so a line that runs only along z draws
  // nothing.
  if (along == Vec2(0)) return;
  const Vec3 side(glm::normalize(Vec2(-along.y, along.x)) * width / 2.f, 0);
  Quad(
      nullptr,
      {{{from + side, {}, color}, {to + side, {}, color}, {to - side, {}, color}, {from - side, {}, color}}});
}

void Painter::Stretched(const Sprite& sprite, const Rect& area, Color color) {
  if (Texture* texture = sprite.GetTexture()) Quad(texture, area, sprite.Uv(), color);
}

void Painter::Sliced(const Sprite& sprite, const Rect& area, Color color, float scale) {
  const Borders borders = sprite.Slices();
  if (borders == Borders()) return Stretched(sprite, area, color);
  if (!sprite.GetTexture() || area.IsEmpty()) return;

  // Both axes shrink alike, so that round corners stay round.
  const Vec2 needed(borders.left + borders.right, borders.top + borders.bottom);
  for (int axis : {0, 1})
    if (needed[axis] > 0) scale = std::min(scale, area.Size()[axis] / needed[axis]);

  const Cuts x = Cut(area.min.x, area.max.x, borders.left, borders.right, sprite.Size().x, scale);
  // Bottom comes first, as places and shares both rise from the bottom.
  const Cuts y = Cut(area.min.y, area.max.y, borders.bottom, borders.top, sprite.Size().y, scale);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect piece{{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}};
      const Rect shares{{x.share[column], y.share[row]}, {x.share[column + 1], y.share[row + 1]}};
      if (!piece.IsEmpty()) Quad(sprite.GetTexture(), piece, PartOf(sprite.Uv(), shares), color);
    }
  }
}

void Painter::Tiled(const Sprite& sprite, const Rect& area, Color color, float scale) {
  const Vec2 tile = sprite.Size() * scale;
  if (!sprite.GetTexture() || tile.x <= 0 || tile.y <= 0) return;
  // Rounded up to include partial tiles; an area without width or height gives no pieces.
  const glm::ivec2 count = glm::ceil(area.Size() / tile);
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      const Vec2 cell(column, row);
      const Rect piece{area.min + tile * cell, glm::min(area.min + tile * (cell + 1.f), area.max)};
      // The last tile is cut, not squeezed: an area 2.5 tiles wide has three columns, and the
      // third shows only the left half of the sprite.
      Quad(sprite.GetTexture(), piece, PartOf(sprite.Uv(), {Vec2(0), piece.Size() / tile}), color);
    }
  }
}
