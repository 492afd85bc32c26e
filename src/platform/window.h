#pragma once

#include <functional>
#include <optional>

class Picture;
struct SDL_Renderer;

struct PixelSize {
  int width = 0, height = 0;

  bool operator==(const PixelSize&) const = default;
};

// From the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  bool operator==(const PixelRect&) const = default;
};

// The game's one window. The view is the part of it that the game draws in: all of it from 9:21 to 3:4, and a
// centred part with bars beyond that. A headless window is off screen, and is not made until something asks
// for the renderer. Without a Platform it is headless and 540 x 960.
namespace Window {

// In pixels, which on a dense display are smaller than the desktop's units.
PixelSize Size();
PixelSize ViewSize();
PixelRect ViewRect();
PixelRect FitView(PixelSize window);

bool IsHeadless();
bool IsMinimised();
int RefreshRate();
// Whether Present waits for the display. If not, the loop must pace itself.
bool HasVsync();

// Lives until the run ends, and outlives all run state made after the Platform. Throws StartError.
SDL_Renderer* Renderer();
void Present();
// Shown once the first frame is on screen; a headless window ignores it.
void SetIcon(Picture icon);

// Platform calls these. With no size, a window is as tall as fits the display. Open throws StartError. It
// calls `meanwhile` once the window's size is known and before the window and its renderer are made, which
// take most of a start; until then Size() is the size asked of the display.
void Open(bool headless, std::optional<PixelSize> size, bool vsync,
          const std::function<void()>& meanwhile = {});
void PumpEvents();
void WaitForEvents(double seconds);

}  // namespace Window
