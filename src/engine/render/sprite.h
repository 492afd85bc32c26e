#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/data/json.h"

class Picture;
class Reader;
class Texture;
struct SpriteData;

// Reference pixels in one world unit.
inline constexpr float kPixelsPerUnit = 100;

// Texture coordinates have y down: min is a picture's top left corner.
inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

// The widths of the edges that keep their size when a sprite is stretched.
struct Borders {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Borders&) const = default;
};

// A piece of art, authored by its name: "ui/panel". Cheap to copy; two are equal when they are the same
// piece. An empty one has no size and draws nothing.
class Sprite {
 public:
  Sprite() = default;
  // Looked up when first measured or drawn; an unknown name is an error then.
  static Sprite Named(std::string_view name);
  static Sprite FromPicture(Picture picture, Vec2 pivot = Vec2(0.5f));
  static Sprite FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f));
  // Starts decoding, off the main thread, the art of a resource ("Places/Town/Scenery") and of the templates
  // it names, so that drawing it later need not wait. Nothing is drawn without a window, so then it does
  // nothing.
  static void Prefetch(std::string_view resource);
  // Starts reading where each sprite is, which the first lookup otherwise waits for.
  static void ReadAtlasSoon();
  // The same for the page of this one, which code chose and so no resource's list reached.
  void PrefetchPage() const;
  // Keeps the page ready for as long as what it gives lives: started as PrefetchPage does, and then kept
  // whether drawn or not. For art that is about to be shown, such as what a script will soon reveal.
  std::shared_ptr<void> HoldPage() const;
  // For a change behind the wipe asked for at `since` (a FrameTime::Real()), after one asked for at
  // `previous`: the art that the previous change prefetched or drew, and that neither the next frame draws
  // nor anyone has prefetched since, goes before that frame draws rather than wait out its idle time.
  static void ReleaseLeftBehind(double previous, double since);
  // For a popup that has closed, shown since `since`: the art drawn since then that the next frame does not
  // draw goes once that frame is drawn.
  static void ReleaseUndrawnSince(double since);

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Empty for one made at run time.
  const std::string& Name() const;
  // In reference pixels.
  Vec2 Size() const;
  Borders Slices() const;
  // From 0 to 1, from the bottom left.
  Vec2 Pivot() const;
  Texture* GetTexture() const;
  Rect Uv() const;
  // Slow: may decode a whole atlas page.
  Picture ReadPixels() const;
  // The same, begun now: the page is decoded off the main thread, and what this gives waits for it.
  std::function<Picture()> ReadPixelsSoon() const;

  void ReadFrom(const Json& json, Reader& reader);
  void WriteTo(Json& json) const;

 private:
  const SpriteData& Data() const;

  std::shared_ptr<SpriteData> data;
};
