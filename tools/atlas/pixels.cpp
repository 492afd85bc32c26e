/*
 * Pixel work for the atlas: finding the ink of a picture, spreading its colour, pasting it with a
 * border and halving a page. Colour in fully transparent pixels matters throughout, since
 * smoothing mixes it in: BleedColour puts it there, PasteExtruded copies it along and Halved takes
 * care to keep it.
 */
#include "atlas/pixels.h"

#include <algorithm>

namespace {

// Enough for smoothing on the half-size page.
constexpr int kBleedDistance = 4;

// A weighted mean, rounded to the nearest; with no weight at all it gives black instead of
// dividing by zero.
class ColourAverage {
 public:
  void Add(Pixel pixel, int weight) {
    red += pixel.r * weight;
    green += pixel.g * weight;
    blue += pixel.b * weight;
    total += weight;
  }
  bool IsEmpty() const { return total == 0; }
  Pixel WithAlpha(int alpha) const {
    return {Mean(red), Mean(green), Mean(blue), static_cast<uint8_t>(alpha)};
  }

 private:
  uint8_t Mean(int sum) const { return static_cast<uint8_t>(total ? (sum + total / 2) / total : 0); }

  int red = 0, green = 0, blue = 0, total = 0;
};

}  // namespace

PixelBox VisibleBox(const Picture& picture) {
  // Starts inside out, so a picture 8 wide without ink gives a width of 0 - 8 = -8.
  int left = picture.Width(), top = picture.Height(), right = 0, bottom = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return {left, top, right - left, bottom - top};
}

void BleedColour(Picture& picture) {
  // Sweeps each line from its start, carrying the last colour met; `reach` is how much further a pixel's may
  // go.
  const int width = picture.Width(), height = picture.Height();
  Pixel* pixels = picture.Data();
  std::vector<uint8_t> reach(static_cast<size_t>(width) * height);
  // Ink starts at 5 and each step takes one off, so its neighbours get 4, 3, 2 and 1, and the
  // colour stops four pixels out.
  for (size_t i = 0; i < reach.size(); ++i) reach[i] = pixels[i].a ? kBleedDistance + 1 : 0;
  const auto carry = [&](int from, int to) {
    // Ink is not overwritten, as nothing reaches further than its own 5.
    if (reach[from] <= reach[to] + 1) return;
    reach[to] = reach[from] - 1;
    pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
  };
  for (int row = 0; row < width * height; row += width) {
    for (int x = 1; x < width; ++x) carry(row + x - 1, row + x);
    for (int x = width - 1; x > 0; --x) carry(row + x, row + x - 1);
  }
  // The columns come after the rows and carry on from what those have spread, so the distance is
  // counted across plus down.
  for (int i = width; i < width * height; ++i) carry(i - width, i);
  for (int i = width * height - 1; i >= width; --i) carry(i, i - width);
}

void PasteExtruded(Picture& page, const Picture& sprite, int left, int top, int border) {
  for (int y = -border; y < sprite.Height() + border; ++y) {
    // Clamping repeats the edge and the corners. The sprite must have at least one pixel, and the
    // page room for the border on all sides.
    const int row = std::clamp(y, 0, sprite.Height() - 1);
    for (int x = -border; x < sprite.Width() + border; ++x)
      page.At(left + x, top + y) = sprite.At(std::clamp(x, 0, sprite.Width() - 1), row);
  }
}

Picture Halved(const Picture& picture) {
  Picture half(picture.Width() / 2, picture.Height() / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      ColourAverage ink, bled;
      int alpha = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const Pixel pixel = picture.At(2 * x + corner % 2, 2 * y + corner / 2);
        // Weighting by alpha keeps clear corners from tinting the ink: one opaque red pixel and
        // three clear ones give pure red with an alpha of (255 + 2) / 4 = 64. Where all four are
        // clear, the bled colour is averaged instead, without the corners equal to Pixel{}.
        ink.Add(pixel, pixel.a);
        bled.Add(pixel, pixel != Pixel{});
        alpha += pixel.a;
      }
      half.At(x, y) = (ink.IsEmpty() ? bled : ink).WithAlpha((alpha + 2) / 4);
    }
  }
  return half;
}
