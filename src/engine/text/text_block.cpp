/*
 * Answers questions about a text from a TextLayout that is kept between calls. A call first makes
 * sure that the layout matches the block's present format, then arranges it for the size of the
 * box. The layout counts from the box's top left corner, so points are moved into its coordinates
 * on the way in and rectangles are moved back on the way out.
 */
#include "engine/text/text_block.h"

#include "engine/text/text_layout.h"
#include "platform/utf8.h"

namespace {

Vec2 TopLeft(const Rect& box) { return {box.min.x, box.max.y}; }
Rect Within(const Rect& box, const Rect& laidOut) {
  return {laidOut.min + TopLeft(box), laidOut.max + TopLeft(box)};
}

}  // namespace

TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

std::string TextBlock::PlainText() const {
  return Utf8::Encode(RichText::Parse(text, fontSize, rich).characters);
}

// Parses the text anew on each call, without needing a layout.
int TextBlock::CharacterCount() const { return std::ssize(RichText::Parse(text, fontSize, rich).characters); }

Vec2 TextBlock::PreferredSize(float width) const { return Measured().PreferredSize(width); }

float TextBlock::FittedSize(Vec2 boxSize) const { return fontSize * Arranged(boxSize).Shrinkage(); }

int TextBlock::LineCount(Vec2 boxSize) const { return std::ssize(Arranged(boxSize).Lines()); }

Rect TextBlock::Extent(const Rect& box) const { return Within(box, Arranged(box.Size()).Extent()); }

Rect TextBlock::CaretAt(int index, const Rect& box) const {
  return Within(box, Arranged(box.Size()).CaretAt(index));
}

int TextBlock::CaretNearest(Vec2 point, const Rect& box) const {
  return Arranged(box.Size()).CaretNearest(point - TopLeft(box));
}

// Comparing, rather than marking in each setter, also notices fields that an animator wrote.
TextLayout& TextBlock::Measured() const {
  const TextFormat& format = *this;
  // Colour, style and visible count are not part of the format, so changing them keeps the layout.
  if (!layout || layout->Format() != format) layout = std::make_unique<TextLayout>(format);
  return *layout;
}

// The result holds until a call with another box size or a changed format.
const TextLayout& TextBlock::Arranged(Vec2 boxSize) const {
  Measured().Arrange(boxSize);
  return *layout;
}
