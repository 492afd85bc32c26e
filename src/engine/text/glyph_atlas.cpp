#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 3;
constexpr int kRowStep = 8;
constexpr float kSmallestSize = 8, kLargestSize = 320;
constexpr float kSizesPerDoubling = 4;
// Glyphs land between pixels; a little more detail than the screen has keeps their edges sharp there.
constexpr float kOversampling = 1.2f;

}  // namespace

int GlyphAtlas::SizeFor(float screenPixels) {
  const float wanted = std::clamp(screenPixels * kOversampling, kSmallestSize, kLargestSize);
  return std::lround(std::exp2(std::ceil(std::log2(wanted) * kSizesPerDoubling) / kSizesPerDoubling));
}

GlyphAtlas::Entry GlyphAtlas::Find(FontFace& face, unsigned glyph, const GlyphLook& look) {
  const std::tuple key(&face, glyph, look);
  if (const auto found = entries.find(key); found != entries.end()) return found->second;
  const Entry entry = Add(face.Rasterise(glyph, look), look.size);
  return entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap, int size) {
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kPageSide) return {};
  Picture picture(bitmap.width, bitmap.height);
  std::ranges::transform(bitmap.coverage, picture.Data(), [](uint8_t alpha) {
    return Pixel{255, 255, 255, alpha};
  });
  Row& row = RowFor(bitmap.width, bitmap.height);
  row.page->Update(row.used, row.top, picture);

  const Vec2 extent(bitmap.width, bitmap.height), corner(row.used, row.top);
  const Vec2 bottomLeft(bitmap.left, bitmap.top - bitmap.height);
  row.used += bitmap.width;
  const float pixels = size, side = kPageSide;
  return {row.page,
          {bottomLeft / pixels, (bottomLeft + extent) / pixels},
          {corner / side, (corner + extent) / side}};
}

GlyphAtlas::Row& GlyphAtlas::RowFor(int width, int height) {
  height = (height + kRowStep - 1) / kRowStep * kRowStep;
  for (Row& row : rows)
    if (row.height >= height && row.height <= height * 3 / 2 && row.used + width <= kPageSide) return row;

  int top = rows.empty() ? kPageSide : rows.back().top + rows.back().height;
  if (top + height > kPageSide) {
    // The painter shares any page that it has yet to draw from.
    if (pages.size() == kMostPages) *this = {};
    pages.push_back(Texture::Blank(kPageSide, kPageSide));
    top = 0;
  }
  return rows.emplace_back(Row{pages.back().get(), top, height, 0});
}
