/*
 * Asks the painter each time it is drawn to foresee the sprite over a box of `size` around the
 * node's origin.
 */
#include "engine/render/foreseen_art.h"

#include "engine/data/describe.h"
#include "engine/render/painter.h"

REGISTER_TYPE(ForeseenArt);

void ForeseenArt::Describe(Type<ForeseenArt>& type) {
  type.Base<Drawable>().Field("sprite", &ForeseenArt::sprite).Shorthand("sprite");
  type.Field("size", &ForeseenArt::size);
}

void ForeseenArt::Draw(Painter& painter) { painter.Foresee(sprite, Rect::Around(Vec2(0), size)); }
