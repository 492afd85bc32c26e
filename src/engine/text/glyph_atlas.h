#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/geometry.h"
#include "engine/text/font_face.h"

class Texture;

// The glyphs drawn so far, packed in rows into a few textures that all text shares. When those are full it
// starts afresh, which also clears out the sizes that nothing shows any more. A page is as wide as it can be
// from the start, but only as tall as its rows need, to a power of two; it grows as rows are added, keeping
// each glyph where it was, so that the same text samples the same pixels at any height.
class GlyphAtlas {
 public:
  struct Entry {
    // Null for a glyph with no ink.
    Texture* texture = nullptr;
    // Around the pen, in shares of the text's size.
    Rect area;
    Rect uv;
  };

  // The size to rasterise at for that size on screen. There are few, so text that grows or shrinks reuses
  // them.
  static int SizeFor(float screenPixels);
  // Good until the next call.
  Entry Find(FontFace& face, unsigned glyph, const GlyphLook& look);
  size_t GlyphCount() const { return entries.size(); }

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    // A byte a pixel for the rows so far, to fill a taller texture with.
    std::vector<uint8_t> coverage;
  };
  struct Row {
    size_t page;
    int top, height, used;
  };
  struct Placed {
    // No page for a glyph with no ink.
    std::optional<size_t> page;
    Rect area;
    Vec2 corner{0}, extent{0};
  };

  Placed Add(const GlyphBitmap& bitmap, int size);
  Row& RowFor(int width, int height);
  void Grow(Page& page, int bottom);

  std::map<std::tuple<FontFace*, unsigned, GlyphLook>, Placed> entries;
  std::vector<Page> pages;
  std::vector<Row> rows;
};
