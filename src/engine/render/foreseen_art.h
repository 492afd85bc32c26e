#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

// Draws nothing, but keeps ready the page of a sprite that may soon be shown from where it stands, such as
// what a pick-up gives when tapped: while its area is in or near the view, the page is decoded ahead and
// kept, so that the first drawing of the sprite need not wait for it.
class ForeseenArt : public Drawable {
 public:
  static void Describe(Type<ForeseenArt>& type);

  void Draw(Painter& painter) override;

  Sprite sprite;
  // In world units, around the node.
  Vec2 size{1};
};
