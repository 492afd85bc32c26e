#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

// An image in memory: RGBA bytes with straight alpha, in rows from the top, with no padding.
class Picture {
 public:
  Picture() = default;
  Picture(int width, int height, Pixel fill = {});

  // The PNG library is loaded with the first PNG, on whichever thread. This throws, naming it, only if it is
  // missing.
  static std::optional<Picture> DecodePng(std::string_view bytes);
  // Either form, told apart by its first bytes. Without the PNG library, a PNG is nothing and an error.
  static std::optional<Picture> Load(const std::filesystem::path& file);
  // From the file's first bytes alone; nothing if it is neither form.
  static PixelSize SizeOf(const std::filesystem::path& file);
  // Empty for an empty picture.
  std::string EncodePng() const;
  bool Save(const std::filesystem::path& file) const;

  // The cooked art's own form: the pixels as they are in memory, compressed. It decodes many times faster
  // than PNG and is smaller, so that art shown for the first time costs the frame little. `effort` trades the
  // time to make it for its size.
  static std::optional<Picture> DecodePacked(std::string_view bytes);
  std::string EncodePacked(int effort = kPackedEffort) const;
  static constexpr int kPackedEffort = 12;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }
  // Bytes in a row.
  int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }
  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }
  // From the top left; the place must be inside the picture.
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  // The part of that rectangle which is inside the picture.
  Picture Cropped(int left, int top, int cropWidth, int cropHeight) const;
  // Takes the nearest pixel, with no smoothing.
  Picture Rescaled(int newWidth, int newHeight) const;
  // Gives the memory under the rows above `bottom` back to the system, so that they read as transparent
  // after: for a large picture handed on a few rows at a time and not kept, which is then never held whole
  // beside its copy.
  void ReleaseRowsAbove(int bottom);

  bool operator==(const Picture&) const = default;

 private:
  // Leaves the pixels that a resize adds as they come, for a picture about to be written whole: zeroing
  // fresh memory first costs about as much again as decoding into it.
  template <class T>
  struct Unfilled : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = Unfilled<U>;
    };
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
  };
  struct Unwritten {};
  // Its pixels are whatever the memory held.
  Picture(int width, int height, Unwritten);

  int width = 0;
  int height = 0;
  std::vector<Pixel, Unfilled<Pixel>> pixels;
};
