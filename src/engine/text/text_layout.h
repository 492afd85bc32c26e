#pragma once

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_format.h"

// One format's characters, measured once, and their glyphs as last arranged in a box. Places are measured
// from the box's top left corner, with y up.
class TextLayout {
 public:
  struct Line {
    // Its characters, with the blanks that it ends in but without a line break.
    int first = 0, end = 0;
    // Where those blanks begin; they take no part in the width.
    int inkEnd = 0;
    float width = 0, ascent = 0, descent = 0;
    float left = 0, baseline = 0;
    bool rightToLeft = false;
  };
  struct Glyph {
    FontFace* face;
    unsigned index;
    int character;
    Vec2 pen;
    float size;
  };

  explicit TextLayout(const TextFormat& format);

  const TextFormat& Format() const { return format; }
  const RichText& Content() const { return content; }
  Vec2 PreferredSize(float width) const;

  void Arrange(Vec2 boxSize);
  // The rest is as of the last Arrange.
  float Shrinkage() const { return shrinkage; }
  const std::vector<Line>& Lines() const { return lines; }
  const std::vector<Glyph>& Glyphs() const { return glyphs; }
  Rect Extent() const;
  Rect CaretAt(int index) const;
  int CaretNearest(Vec2 point) const;

 private:
  struct Flow {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
  };
  // The edges of a character in reading order.
  struct Edges {
    float leading = 0, trailing = 0;
  };

  std::vector<ShapedGlyph> Shape(int first, int end, bool rightToLeft) const;
  float AdvanceOf(const ShapedGlyph& glyph) const;
  bool MayBreakBefore(int index) const;
  // At full size.
  Flow BreakLines(float width) const;
  Line TakeLine(int first, int paragraphEnd, float width, bool& splitsWord) const;
  float FindShrinkage(Vec2 boxSize) const;
  void PlaceGlyphs(Line& line, float boxWidth);
  float CaretX(const Line& line, int index) const;

  TextFormat format;
  RichText content;
  FontFace* mainFace;
  std::vector<FontFace*> faces;
  std::vector<float> advances;
  std::vector<Line> paragraphs;
  // Layout groups ask the same question every frame.
  mutable std::vector<std::pair<float, Vec2>> preferredSizes;

  std::optional<Vec2> arrangedFor;
  float shrinkage = 1;
  std::vector<Line> lines;
  std::vector<Glyph> glyphs;
  std::vector<Edges> edges;
};
