/*
 * Places a sprite in its node's space, pivot at the origin, and hands it to the painter by its
 * fill. Area() is the box before mirroring: Draw mirrors it through the transform, while the
 * bounds apply Mirror() themselves.
 */
#include "engine/render/sprite_view.h"

#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/render/painter.h"

REGISTER_TYPE(SpriteView);

void SpriteView::SetSprite(Sprite value) {
  sprite = std::move(value);
  if (GetNode().IsActiveInTree()) sprite.PrefetchPage();
}

void SpriteView::Describe(Type<SpriteView>& type) {
  type.Base<Drawable>().Field("sprite", &SpriteView::sprite).Shorthand("sprite");
  type.Field("flipX", &SpriteView::flipX).Field("flipY", &SpriteView::flipY);
  type.Field("size", &SpriteView::size)
      .Field("fill", &SpriteView::fill)
      .Field("additive", &SpriteView::additive);
}

Rect SpriteView::Area() const {
  // A sprite of 200 by 100 is 2 by 1 units; with a size of 3, 0 it covers 3 by 1.
  const Vec2 own = sprite.Size() / kPixelsPerUnit;
  const Vec2 extent(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y);
  const Vec2 corner = -sprite.Pivot() * extent;
  return {corner, corner + extent};
}

Rect SpriteView::LocalBounds() const {
  const Rect area = Area();
  // Mirroring moves only the centre: a span from -0.5 to 1.5 becomes -1.5 to 0.5.
  return Rect::Around(area.Centre() * Mirror(), area.Size());
}

Rect SpriteView::WorldBounds() const {
  const Rect local = LocalBounds();
  const Mat4& toWorld = GetNode().LocalToWorld();
  // Sums the absolute axes to get the upright box: 2 by 1 turned a quarter becomes 1 by 2.
  const Vec2 extent =
      glm::abs(Vec2(toWorld[0])) * local.Width() + glm::abs(Vec2(toWorld[1])) * local.Height();
  return Rect::Around(GetNode().ToWorld(Vec3(local.Centre(), 0)), extent);
}

void SpriteView::Draw(Painter& painter) {
  if (flipX || flipY) painter.SetTransform(glm::scale(GetNode().LocalToWorld(), Vec3(Mirror(), 1)));
  if (additive) painter.SetBlend(Blend::Additive);

  // At its own size there is nothing to slice or tile.
  if (size == Vec2(0) || fill == SpriteFill::Stretched)
    painter.Stretched(sprite, Area());
  else if (fill == SpriteFill::Sliced)
    painter.Sliced(sprite, Area(), {}, 1 / kPixelsPerUnit);
  else
    painter.Tiled(sprite, Area(), {}, 1 / kPixelsPerUnit);
}
