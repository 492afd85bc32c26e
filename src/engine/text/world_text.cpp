#include "engine/text/world_text.h"

#include "engine/data/describe.h"
#include "engine/render/sprite.h"

REGISTER_TYPE(WorldText);

void WorldText::Describe(Type<WorldText>& type) {
  // Not Drawable: "color" is the text's own, which must not tint its outline.
  type.Base<Sorted>();
  DescribeText(type);
  type.Field("size", &WorldText::size);
}

Rect WorldText::Box() const { return Rect::Around(Vec2(0), size * kPixelsPerUnit); }

void WorldText::Draw(Painter& painter) { TextBlock::Draw(painter, Box(), 1 / kPixelsPerUnit); }
