#pragma once

#include <optional>
#include <string>

#include "platform/key.h"

enum class MouseButton { Left, Right, Middle };

// Something that the player or the desktop did. Only the fields of its kind mean anything.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,  // Also sent for a mouse with no button down.
    PointerUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Pause,  // Minimised.
    Resume,
    Focus,
    Blur,
    Quit,  // The window was closed, or SIGINT or SIGTERM came.
    Resize,
  };

  Kind kind = Kind::PointerMove;
  // Pointers and the wheel: view pixels from the bottom left. A drag may leave the view.
  float x = 0, y = 0;
  // The mouse is finger 0. A touch takes the lowest free number, and counts as the left button.
  int finger = 0;
  MouseButton button = MouseButton::Left;
  // Notches; positive is away from the player.
  float wheel = 0;
  Key key = Key::None;
  // A KeyDown sent again because the key is being held.
  bool repeat = false;
  // UTF-8.
  std::string text;
};

// The one queue of input, filled by Platform::Poll and by scripted play, and emptied by the frame loop.
namespace InputQueue {

void Push(InputEvent event);
std::optional<InputEvent> Pop();
bool IsEmpty();

}  // namespace InputQueue
