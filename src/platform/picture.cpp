/*
 * Holds pixels in memory and carries them to and from PNG through SDL surfaces. SDL_image is
 * reached only through Png(), which loads it at the first call. Decoding copies the surface's
 * pixels into a Picture, while encoding lends the Picture's own to a surface and gathers the
 * output in a string. Cropping and rescaling make new pictures.
 */
#include "platform/picture.h"

#include <SDL_image.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/shared_library.h"

namespace {

// Loaded with the first PNG: linked, it and the formats it brings made the start wait and added megabytes.
struct PngCalls {
  // Its set-up is not safe on two threads at once; here it runs once, under the static's guard.
  PngCalls() { init(IMG_INIT_PNG); }

  SharedLibrary library{"libSDL2_image-2.0.so.0"};
  ZUKI_LIBRARY_CALL(init, IMG_Init);
  ZUKI_LIBRARY_CALL(load, IMG_LoadPNG_RW);
  ZUKI_LIBRARY_CALL(save, IMG_SavePNG_RW);
};

// Any thread may be first: the others wait for it.
const PngCalls& Png() {
  // If the constructor throws, the static stays unmade and the next call tries again.
  static const PngCalls calls;
  return calls;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

size_t AppendToText(SDL_RWops* stream, const void* bytes, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(bytes), size * count);
  // Reports all objects as written; a smaller count would mean a failed write to SDL.
  return count;
}

}  // namespace

Picture::Picture(int width, int height, Pixel fill) {
  // Leaves an empty picture, 0 by 0. Cropped relies on this when its rectangle misses the picture.
  if (width <= 0 || height <= 0) return;
  this->width = width;
  this->height = height;
  pixels.assign(static_cast<size_t>(width) * height, fill);
}

Picture::Picture(int width, int height, Unwritten) {
  if (width <= 0 || height <= 0) return;
  this->width = width;
  this->height = height;
  // Here the allocator's construct does nothing, so each pixel must be written before it is read.
  pixels.resize(static_cast<size_t>(width) * height);
}

std::optional<Picture> Picture::DecodePng(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  Surface surface = Own(Png().load(stream));
  SDL_RWclose(stream);
  // RGBA32 means the bytes r, g, b, a in memory on any machine, matching Pixel.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  Picture picture(surface->w, surface->h);
  // Goes by both pitches, as a surface's rows may be padded and a Picture's are not.
  SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.Pitch());
  return picture;
}

std::string Picture::EncodePng() const {
  if (IsEmpty()) return "";
  // The surface borrows the pixels, so freeing it leaves them alone.
  Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), width, height, 32,
                                                           Pitch(), SDL_PIXELFORMAT_RGBA32));
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToText;
  stream.hidden.unknown.data1 = &bytes;
  // The 0 tells the save not to close the stream, which lives on the stack and has no close call.
  return surface && Png().save(surface.get(), &stream, 0) == 0 ? bytes : "";
}

bool Picture::Save(const std::filesystem::path& file) const {
  std::string bytes = EncodePng();
  return !bytes.empty() && Files::Write(file, bytes);
}

Picture Picture::Cropped(int left, int top, int cropWidth, int cropHeight) const {
  // Worked out before left and top are clamped: left -5 with width 20 must end at 15, not 20.
  int right = std::min(left + cropWidth, width);
  int bottom = std::min(top + cropHeight, height);
  left = std::max(left, 0);
  top = std::max(top, 0);
  Picture part(right - left, bottom - top);
  for (int y = 0; y < part.height; ++y) std::copy_n(&At(left, top + y), part.width, &part.At(0, y));
  return part;
}

void Picture::ReleaseRowsAbove(int bottom) {
  if (IsEmpty() || bottom <= 0) return;
  // Only whole pages of the system's: the first and last may hold the allocator's own records, or rows
  // still to come.
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(pixels.data());
  const uintptr_t end = start + static_cast<uintptr_t>(std::min(bottom, height)) * Pitch();
  // Rounds the start up and the end down. With 4096-byte pages, 5000 to 20000 releases 8192 to
  // 16384.
  const uintptr_t first = (start + page - 1) / page * page, last = end / page * page;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
}

Picture Picture::Rescaled(int newWidth, int newHeight) const {
  Picture scaled(newWidth, newHeight);
  // There is no pixel to take, so the result stays transparent at the new size.
  if (IsEmpty()) return scaled;
  for (int y = 0; y < scaled.height; ++y) {
    // Multiplied in 64 bits against overflow. Rounding down keeps it inside: from 4 rows to 8, row
    // 7 takes row 3.
    auto sourceY = static_cast<int>(int64_t{y} * height / newHeight);
    for (int x = 0; x < scaled.width; ++x)
      scaled.At(x, y) = At(static_cast<int>(int64_t{x} * width / newWidth), sourceY);
  }
  return scaled;
}
