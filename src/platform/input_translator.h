#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input_event.h"
#include "platform/window.h"

union SDL_Event;

// Turns SDL's mouse, touch and keyboard events into ours, in view pixels from the bottom left.
class InputTranslator {
 public:
  // The window's size in pixels, and in the desktop's units, which mouse events come in.
  void SetWindowSize(PixelSize newPixels, PixelSize newUnits);
  std::optional<InputEvent> Translate(const SDL_Event& event);

 private:
  // The place is a fraction of the window, from its top left.
  InputEvent PointerAt(InputEvent::Kind kind, double across, double down) const;
  InputEvent MouseAt(InputEvent::Kind kind, int x, int y) const;
  std::optional<InputEvent> MouseButtonEvent(InputEvent::Kind kind, const SDL_Event& event) const;
  std::optional<InputEvent> TouchEvent(InputEvent::Kind kind, const SDL_Event& event);

  PixelSize pixels{1, 1};
  PixelSize units{1, 1};
  // SDL's id for each finger that is down, at our number for it.
  std::vector<std::optional<int64_t>> fingers;
};
