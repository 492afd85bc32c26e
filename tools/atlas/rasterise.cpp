/*
 * Draws the sprites of one SVG file with librsvg and cairo. Drawing::Parse supplies the parts; a
 * part of a sheet is first drawn on trial to find its ink, and the box found is then drawn as the
 * sprite. Colour is bled into its clear surroundings, and pivot and slices are added as measures.
 * Errors of the library gather in one field, which is checked after the calls and thrown as an
 * ArtError.
 */
#include "atlas/rasterise.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "atlas/drawing.h"
#include "atlas/pixels.h"

namespace {

// With its border such a sprite is exactly as large as a page, which keeps the promise that
// Packing::Of asks for.
constexpr int kLargestSprite = kLargestPage - 2 * kSpriteBorder;
// A part that is hidden from previews is a sprite all the same.
constexpr std::string_view kShowAllParts = "[data-sprite] { display: inline !important; }";

const guint8* Bytes(std::string_view text) { return reinterpret_cast<const guint8*>(text.data()); }

// Cairo stores colour already multiplied by alpha, and this divides it out again with rounding: a
// channel of 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
Pixel Unpremultiplied(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(((argb >> shift & 255) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Draws the parts of one SVG file.
class Artist {
 public:
  explicit Artist(const std::string& svg) : drawing(Drawing::Parse(svg)) {
    handle.reset(rsvg_handle_new_from_data(Bytes(svg), svg.size(), &error));
    if (handle) rsvg_handle_set_stylesheet(handle.get(), Bytes(kShowAllParts), kShowAllParts.size(), &error);
    ThrowIfFailed(1);
  }

  // The box is stretched by under two pixels to fill the picture, so that strips still tile without a seam.
  Picture Draw(const Drawing::Part& part, const ArtBox& box) {
    // Rounds up to an even count: 15 units at density 1 become 16 pixels. The small subtraction
    // keeps a length of 16.0000001 from growing to 18.
    const auto evenPixels = [&](double length) {
      return static_cast<int>(
          std::clamp<double>(2 * std::ceil(length * drawing.density / 2 - 1e-6), 2, kLargestSprite));
    };
    Picture picture(evenPixels(box.width), evenPixels(box.height));
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height());
    cairo_t* cairo = cairo_create(surface);
    cairo_scale(cairo, picture.Width() / box.width, picture.Height() / box.height);
    // Comes after the scaling, so it is in the drawing's units. It moves the corner of the box to
    // the corner of the picture, given that the viewport puts the viewBox at the origin.
    cairo_translate(cairo, drawing.viewBox.x - box.x, drawing.viewBox.y - box.y);
    const RsvgRectangle viewport = Viewport();
    const std::string id = "#" + part.id;
    rsvg_handle_render_layer(handle.get(), cairo, part.id.empty() ? nullptr : id.c_str(), &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    const auto* drawn = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // Rows of this 32-bit format follow each other without padding, so the surface can be read as
    // one run.
    std::transform(drawn, drawn + picture.Width() * picture.Height(), picture.Data(), Unpremultiplied);
    cairo_surface_destroy(surface);
    // Checked only now, so that a failure does not leave the surface and context behind.
    ThrowIfFailed(part.line);
    return picture;
  }

  // The library's own measure is generous with clipped and rotated shapes, so it is narrowed by looking.
  ArtBox InkOf(const Drawing::Part& part) {
    RsvgRectangle ink{}, outline{};
    const RsvgRectangle viewport = Viewport();
    rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + part.id).c_str(), &viewport, &ink, &outline,
                                       &error);
    ThrowIfFailed(part.line);
    // The library measures from the viewport's origin, so the viewBox corner is added to get back
    // to the drawing's own units.
    ink.x += drawing.viewBox.x;
    ink.y += drawing.viewBox.y;
    // Two pixels' worth of units. The trial box is a whole number of steps, so Draw does not
    // stretch it unless the size is clamped. At density 1, ink from 10.3 and 7.2 wide gives a box
    // from 8 to 22, with room on both sides.
    const double step = 2 / drawing.density;
    const ArtBox around{std::floor(ink.x) - step, std::floor(ink.y) - step,
                        (std::ceil(ink.width / step) + 3) * step, (std::ceil(ink.height / step) + 3) * step};
    const Picture trial = Draw(part, around);
    const PixelBox seen = VisibleBox(trial);
    if (seen.width <= 0) throw ArtError(part.line, fmt::format("\"{}\" draws nothing", part.id));
    const double across = around.width / trial.Width(), down = around.height / trial.Height();
    return {around.x + seen.x * across, around.y + seen.y * down, seen.width * across, seen.height * down};
  }

  const Drawing drawing;

 private:
  // The library loses translucent shapes in a viewport that does not start at the origin.
  RsvgRectangle Viewport() const { return {0, 0, drawing.viewBox.width, drawing.viewBox.height}; }

  void ThrowIfFailed(int line) {
    if (!error) return;
    const std::string message = error->message;
    // Cleared before throwing, because GLib expects an empty error at the start of the next call.
    g_clear_error(&error);
    throw ArtError(line, message);
  }

  std::unique_ptr<RsvgHandle, void (*)(void*)> handle{nullptr, g_object_unref};
  GError* error = nullptr;
};

}  // namespace

std::vector<RasterSprite> Rasterise(const std::string& name, const std::string& svg) {
  Artist artist(svg);
  std::vector<RasterSprite> sprites;
  for (const Drawing::Part& part : artist.drawing.parts) {
    // A whole drawing keeps its viewBox, margins included, while a part of a sheet is cut to its
    // ink.
    const ArtBox box = part.id.empty() ? artist.drawing.viewBox : artist.InkOf(part);
    RasterSprite sprite{part.id.empty() ? name : name + "/" + part.id, artist.Draw(part, box)};
    if (sprite.name.find(' ') != std::string::npos)
      throw ArtError(part.line, "a sprite's name cannot hold a space");
    BleedColour(sprite.picture);
    const double pivotX = part.pivot.empty() ? 0.5 : (part.pivot[0] - box.x) / box.width;
    // SVG counts y downwards and the index counts the pivot upwards: in a box from 10 with a
    // height of 20, a pivot at 15 gives 1 - 5 / 20 = 0.75.
    const double pivotY = part.pivot.empty() ? 0.5 : 1 - (part.pivot[1] - box.y) / box.height;
    sprite.measures = {box.width, box.height, pivotX, pivotY};
    // Without a slice nothing is copied and the last four measures stay zero.
    std::ranges::copy(part.slice, sprite.measures.begin() + 4);
    sprites.push_back(std::move(sprite));
  }
  return sprites;
}
