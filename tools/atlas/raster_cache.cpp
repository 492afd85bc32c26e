/*
 * Turns sprites into cache bytes and back: for each one a text line with name and size, then its
 * measures and pixels as raw memory, so both functions must agree on the order.
 */
#include "atlas/raster_cache.h"

#include <sstream>

std::string PackSprites(const std::vector<RasterSprite>& sprites) {
  std::ostringstream stream;
  for (const auto& [name, picture, measures] : sprites) {
    stream << name << ' ' << picture.Width() << ' ' << picture.Height() << '\n';
    stream.write(reinterpret_cast<const char*>(measures.data()), sizeof measures);
    stream.write(reinterpret_cast<const char*>(picture.Data()), picture.Pitch() * picture.Height());
  }
  return std::move(stream).str();
}

std::vector<RasterSprite> UnpackSprites(const std::string& bytes) {
  std::istringstream stream(bytes);
  std::vector<RasterSprite> sprites;
  std::string name;
  // Just the one newline is skipped, since the raw bytes after it may look like spaces. The name
  // is read up to a space, which is why Rasterise refuses names that hold one.
  for (int width = 0, height = 0; stream >> name >> width >> height && stream.ignore();) {
    RasterSprite& sprite = sprites.emplace_back(RasterSprite{name, Picture(width, height)});
    stream.read(reinterpret_cast<char*>(sprite.measures.data()), sizeof sprite.measures);
    // One short picture discards them all, so that the file is drawn again in full.
    if (!stream.read(reinterpret_cast<char*>(sprite.picture.Data()), sprite.picture.Pitch() * height))
      return {};
  }
  return sprites;
}
