#pragma once

#include "engine/core/geometry.h"
#include "platform/picture.h"
#include "platform/window.h"

class Texture;
struct SDL_Texture;

Pixel ToPixel(Color color);

// Where painters draw for as long as this lives: a render target, or the view within the window.
class Surface {
 public:
  explicit Surface(Texture& target);
  // Paints the bars around the view when it ends.
  Surface();
  Surface(const Surface&) = delete;
  ~Surface();

  // The driver may hold on to the pixels of textures destroyed since the last picture until it starts on the
  // next one; a clear of the window starts it. Drawing after this must clear the window again.
  static void FreeDestroyedTextures();

  Vec2 Size() const { return {area.width, area.height}; }
  void Clear(Color color) const;
  Picture Read() const;

 private:
  void PaintBars() const;

  PixelRect area;
  bool isWindow;
  SDL_Texture* previous = nullptr;
};
