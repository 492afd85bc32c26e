/*
 * Draws a sprite, a texture or plain colour over a node's rectangle. An image first settles its
 * area, then its fill: whole, cut by a clip for the straight fills, or built from triangles for
 * the radial one. Pages can be requested before drawing, when a sprite is set or for a whole
 * branch.
 */
#include "engine/ui/image.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_rect.h"

REGISTER_TYPE(Image);
REGISTER_TYPE(RawImage);

namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
  // A shape without width or height would divide by zero below.
  if (shape.x <= 0 || shape.y <= 0) return area;
  // The smaller ratio lets both sides fit. A shape of 100 by 50 in an area of 300 by 100 has
  // ratios 3 and 2, and so becomes 200 by 100.
  const Vec2 scale = area.Size() / shape;
  return Rect::Around(area.Centre(), shape * std::min(scale.x, scale.y));
}

// Where a clock hand at that share of a turn meets the edge of the unit square.
Vec2 EdgeAt(float turn) {
  // Sine for x and cosine for y make the hand start at the top and turn clockwise.
  const float angle = turn * glm::two_pi<float>();
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Dividing by the longer component pushes the hand out to the square's edge: an eighth of a turn
  // lands on the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Image::SetSprite(Sprite value) {
  sprite = std::move(value);
  if (GetNode().IsActiveInTree()) sprite.PrefetchPage();
}

void PrefetchImagesUnder(const Node& node) {
  for (const Image* image : node.GetAllInChildren<Image>(Search::All)) image->GetSprite().PrefetchPage();
}

void Image::Describe(Type<Image>& type) {
  type.Base<ColoredGraphic>().Field("sprite", &Image::sprite).Shorthand("sprite");
  type.Field("keepAspect", &Image::keepAspect)
      .Field("tiled", &Image::tiled)
      .Field("artScale", &Image::artScale);
  type.Field("fill", &Image::fill).Field("fillAmount", &Image::fillAmount);
  type.Operation("SetFillAmount", &Image::SetFillAmount);
}

void Image::Paint(Painter& painter, const Rect& area) {
  if (GetColor().a <= 0 || area.IsEmpty()) return;
  const Rect shown = keepAspect && sprite ? FitInside(area, sprite.Size()) : area;
  // A full image takes the plain path whatever its fill, so the code below deals only with partial
  // ones.
  if (fill == ImageFill::None || fillAmount >= 1) return PaintWhole(painter, shown);
  if (fillAmount <= 0) return;
  if (fill == ImageFill::Radial) return PaintSector(painter, shown);
  // A clip cuts the picture off, where a smaller rectangle would squeeze it.
  painter.PushClip(FilledPart(shown));
  PaintWhole(painter, shown);
  painter.PopClip();
}

void Image::PaintWhole(Painter& painter, const Rect& area) const {
  if (!sprite)
    painter.Fill(area, GetColor());
  else if (tiled)
    painter.Tiled(sprite, area, GetColor(), artScale);
  else if (keepAspect || sprite.Slices() == Borders{})
    painter.Stretched(sprite, area, GetColor());
  else
    painter.Sliced(sprite, area, GetColor(), artScale);
}

void Image::PaintSector(Painter& painter, const Rect& area) const {
  // Every eighth of a turn ends at a corner or the middle of a side.
  constexpr float kStep = 1.f / 8;
  const Rect uv = sprite ? sprite.Uv() : kWholeTexture;
  const auto vertex = [&](Vec2 share) {
    // The share runs upwards but the texture's v runs downwards, hence the flip.
    return Painter::Vertex{
        {area.min + area.Size() * share, 0}, uv.min + uv.Size() * Vec2(share.x, 1 - share.y), GetColor()};
  };
  // The last slice is cut short at the fill: 0.3 gives slices ending at 0.125, 0.25 and 0.3.
  for (float turn = 0; turn < fillAmount; turn += kStep) {
    const std::array slice{vertex(Vec2(0.5f)), vertex(EdgeAt(turn)),
                           vertex(EdgeAt(std::min(turn + kStep, fillAmount)))};
    painter.Triangles(sprite ? sprite.GetTexture() : nullptr, slice);
  }
}

Rect Image::FilledPart(Rect area) const {
  // At 0.25 a rectangle 200 wide has 150 empty, so FromLeft keeps the left 50.
  const Vec2 empty = area.Size() * (1 - fillAmount);
  if (fill == ImageFill::FromLeft) area.max.x -= empty.x;
  if (fill == ImageFill::FromRight) area.min.x += empty.x;
  if (fill == ImageFill::FromBottom) area.max.y -= empty.y;
  if (fill == ImageFill::FromTop) area.min.y += empty.y;
  return area;
}

void RawImage::Paint(Painter& painter, const Rect& area) {
  painter.Quad(texture.get(), area, uv, GetColor());
}
