#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_view.h"

// Text in the world: a sign, a speech bubble, a score that floats up. Its font size is in reference pixels.
class WorldText : public Drawable, public TextView {
 public:
  static void Describe(Type<WorldText>& type);

  using TextView::GetColor;
  using TextView::SetAlpha;
  using TextView::SetColor;

  Component& AsComponent() override { return *this; }
  void Draw(Painter& painter) override;
  // In reference pixels around the node.
  Rect Box() const;

  // Of the box, which is centred on the node, in world units. An axis left at 0 sets no limit.
  Vec2 size{0};
};
