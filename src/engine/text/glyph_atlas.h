#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/geometry.h"
#include "engine/text/font_face.h"

class Texture;

// The glyphs drawn so far, packed in rows into a few textures that all text shares. When those are full it
// starts afresh, which also clears out the sizes that nothing shows any more.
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
  struct Row {
    Texture* page;
    int top, height, used;
  };

  Entry Add(const GlyphBitmap& bitmap, int size);
  Row& RowFor(int width, int height);

  std::map<std::tuple<FontFace*, unsigned, GlyphLook>, Entry> entries;
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<Row> rows;
};
