/*
 * Points SDL's renderer at a texture, or at the view's part of the window, for as long as a
 * Surface lives. One on a texture puts the previous target back when it ends, so such surfaces can
 * nest, but must end in reverse order.
 */
#include "engine/render/surface.h"

#include <SDL.h>

#include <array>
#include <cmath>

#include "engine/render/texture.h"

namespace {

constexpr Pixel kBarColor{0x2b, 0x1a, 0x14, 255};

uint8_t ToByte(float channel) {
  // Clamps to 0 to 1, and NaN gives 0 as it fails both comparisons; 0.5 gives 128.
  return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(std::lround(channel * 255)) : 0;
}

void SetDrawColor(Pixel color) {
  SDL_SetRenderDrawColor(Window::Renderer(), color.r, color.g, color.b, color.a);
}

}  // namespace

Pixel ToPixel(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Surface::Surface(Texture& target)
    : area{0, 0, target.Width(), target.Height()},
      isWindow(false),
      previous(SDL_GetRenderTarget(Window::Renderer())) {
  // Upload may clear a new target through a Surface of its own, which has put the previous target
  // back before this sets the new one.
  SDL_SetRenderTarget(Window::Renderer(), target.Upload());
}

Surface::Surface() : area(Window::ViewRect()), isWindow(true) {
  const SDL_Rect viewport{area.x, area.y, area.width, area.height};
  SDL_RenderSetViewport(Window::Renderer(), &viewport);
}

Surface::~Surface() {
  if (isWindow)
    PaintBars();
  else
    SDL_SetRenderTarget(Window::Renderer(), previous);
}

void Surface::FreeDestroyedTextures() {
  SDL_Renderer* renderer = Window::Renderer();
  // With a render target set, the clear below would wipe that instead of the window.
  if (SDL_GetRenderTarget(renderer)) return;
  SDL_RenderClear(renderer);
  SDL_RenderFlush(renderer);
}

void Surface::Clear(Color color) const {
  SetDrawColor(ToPixel(color));
  // SDL's clear ignores the viewport, so on the window this covers the bars' area too.
  SDL_RenderClear(Window::Renderer());
}

Picture Surface::Read() const {
  Picture picture(area.width, area.height);
  SDL_RenderReadPixels(Window::Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Data(), picture.Pitch());
  return picture;
}

void Surface::PaintBars() const {
  const PixelSize window = Window::Size();
  if (window == PixelSize{area.width, area.height}) return;

  SDL_Renderer* renderer = Window::Renderer();
  // The bars lie outside the view, where its viewport or a leftover clip would cut them off.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SetDrawColor(kBarColor);
  const int right = area.x + area.width, bottom = area.y + area.height;
  // A view of 800 by 600 at x 100 in a window of 1000 by 600 gets bars 100 wide left and right,
  // while the other two have no height.
  const std::array<SDL_Rect, 4> bars{{{0, 0, area.x, window.height},
                                      {right, 0, window.width - right, window.height},
                                      {0, 0, window.width, area.y},
                                      {0, bottom, window.width, window.height - bottom}}};
  SDL_RenderFillRects(renderer, bars.data(), bars.size());
}
