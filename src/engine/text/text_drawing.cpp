/*
 * Draws the arranged glyphs in up to three sweeps, from back to front: shadow, outline, letters.
 * Each sweep fetches a glyph's image from the atlas at about the size it has on screen, then draws
 * it as one quad. Positions stay in reference pixels until the last step, where `scale` turns them
 * into the painter's local units.
 */
#include "engine/render/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_block.h"
#include "engine/text/text_layout.h"
#include "platform/run_state.h"

namespace {

// A point half a text size above the baseline moves right by 0.1 of the size; one below the
// baseline moves left.
constexpr float kItalicSlant = 0.2f;

// One sweep over the glyphs: their shadows, their outlines or the letters themselves.
struct Coat {
  // For the letters only its alpha counts.
  Color color;
  bool isLetters = false;
  float outline = 0;
  float blur = 0;
  Vec2 offset{0};
};

// The entry's area is in shares of the text size, relative to the pen. Its y points up while v
// grows downwards, so the top corners take uv.min.y.
void DrawGlyph(Painter& painter, const GlyphAtlas::Entry& entry, Vec2 pen, float size, bool italic,
               Color color) {
  const auto corner = [&](float x, float y, float u, float v) {
    return Painter::Vertex{Vec3(pen + Vec2(x + (italic ? y * kItalicSlant : 0), y) * size, 0), {u, v}, color};
  };
  const Rect &area = entry.area, &uv = entry.uv;
  painter.Quad(entry.texture, {corner(area.min.x, area.max.y, uv.min.x, uv.min.y),
                               corner(area.max.x, area.max.y, uv.max.x, uv.min.y),
                               corner(area.max.x, area.min.y, uv.max.x, uv.max.y),
                               corner(area.min.x, area.min.y, uv.min.x, uv.max.y)});
}

}  // namespace

void TextBlock::Draw(Painter& painter, const Rect& box, float scale) const {
  if (text.empty() || color.a <= 0 || painter.Tint().a <= 0) return;
  const float pixelsPerUnit = painter.PixelsPerUnit() * scale;
  // Text of less than a pixel is skipped; the negated test also catches NaN.
  if (!(pixelsPerUnit * fontSize >= 1)) return;
  const TextLayout& arranged = Arranged(box.Size());
  GlyphAtlas& atlas = RunState<GlyphAtlas>();

  const auto paint = [&](const Coat& coat) {
    for (const TextLayout::Glyph& glyph : arranged.Glyphs()) {
      // Compares characters, not glyphs, because a line's glyphs need not come in reading order.
      if (visibleCount >= 0 && glyph.character >= visibleCount) continue;
      const Emphasis& emphasis = arranged.Content().emphasis[glyph.character];
      Color ink = coat.isLetters ? emphasis.color.value_or(color) : coat.color;
      // The alphas multiply, so shadow, outline and coloured tags fade along with the text: 0.5 in
      // the coat and 0.5 in the text give 0.25.
      ink.a = coat.color.a * color.a * (emphasis.color ? emphasis.color->a : 1);
      if (ink.a <= 0) continue;

      // The atlas size decides how sharp the image is; the quad below keeps the exact glyph size.
      const int size = GlyphAtlas::SizeFor(glyph.size * pixelsPerUnit);
      const GlyphLook look{size, emphasis.bold, coat.outline * size,
                           static_cast<int>(std::ceil(coat.blur * size / 2))};
      const GlyphAtlas::Entry entry = atlas.Find(*glyph.face, glyph.index, look);
      const Vec2 pen = Vec2(box.min.x, box.max.y) + glyph.pen + coat.offset * glyph.size;
      if (entry.texture) DrawGlyph(painter, entry, pen * scale, glyph.size * scale, emphasis.italic, ink);
    }
  };

  const TextStyles* set = styles ? styles.Get() : TextStyles::Main();
  const TextStyle behind = set ? set->At(style) : TextStyle{};
  if (behind.shadowColor.a > 0)
    paint({behind.shadowColor, false, behind.outline, behind.shadowBlur, behind.shadowOffset});
  if (behind.outline > 0) paint({behind.outlineColor, false, behind.outline});
  paint({.isLetters = true});
}
