#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"

namespace {

constexpr int kPageSide = 1024;
constexpr int kFirstPageHeight = 256;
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
  auto found = entries.find(key);
  if (found == entries.end()) found = entries.emplace(key, Add(face.Rasterise(glyph, look), look.size)).first;
  const Placed& placed = found->second;
  if (!placed.page) return {};
  Texture* texture = pages[*placed.page].texture.get();
  const Vec2 side(texture->Width(), texture->Height());
  return {texture, placed.area, {placed.corner / side, (placed.corner + placed.extent) / side}};
}

GlyphAtlas::Placed GlyphAtlas::Add(const GlyphBitmap& bitmap, int size) {
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kPageSide) return {};
  Picture picture(bitmap.width, bitmap.height);
  std::ranges::transform(bitmap.coverage, picture.Data(), [](uint8_t alpha) {
    return Pixel{255, 255, 255, alpha};
  });
  Row& row = RowFor(bitmap.width, bitmap.height);
  Page& page = pages[row.page];
  page.texture->Update(row.used, row.top, picture);
  for (int y = 0; y < bitmap.height; ++y)
    std::copy_n(&bitmap.coverage[static_cast<size_t>(y) * bitmap.width], bitmap.width,
                &page.coverage[static_cast<size_t>(row.top + y) * kPageSide + row.used]);

  const Vec2 extent(bitmap.width, bitmap.height), corner(row.used, row.top);
  const Vec2 bottomLeft(bitmap.left, bitmap.top - bitmap.height);
  row.used += bitmap.width;
  const float pixels = size;
  return {row.page, {bottomLeft / pixels, (bottomLeft + extent) / pixels}, corner, extent};
}

GlyphAtlas::Row& GlyphAtlas::RowFor(int width, int height) {
  height = (height + kRowStep - 1) / kRowStep * kRowStep;
  for (Row& row : rows)
    if (row.height >= height && row.height <= height * 3 / 2 && row.used + width <= kPageSide) return row;

  int top = rows.empty() ? kPageSide : rows.back().top + rows.back().height;
  if (top + height > kPageSide) {
    // The painter shares any page that it has yet to draw from.
    if (pages.size() == kMostPages) *this = {};
    pages.emplace_back();
    top = 0;
  }
  Grow(pages.back(), top + height);
  return rows.emplace_back(Row{pages.size() - 1, top, height, 0});
}

void GlyphAtlas::Grow(Page& page, int bottom) {
  page.coverage.resize(static_cast<size_t>(bottom) * kPageSide);
  // A row of nothing below the last one, as on a full page, for smoothing to take in under its glyphs.
  int height = kFirstPageHeight;
  while (height <= bottom && height < kPageSide) height *= 2;
  if (page.texture && page.texture->Height() >= height) return;

  // Only the rows in use are made here: the card clears the rest. The painter shares the old texture for
  // whatever it has yet to draw from it.
  Picture rows(kPageSide, bottom, {255, 255, 255, 0});
  for (size_t i = 0; i < page.coverage.size(); ++i) rows.Data()[i].a = page.coverage[i];
  page.texture = Texture::Blank(kPageSide, height, std::move(rows));
}
