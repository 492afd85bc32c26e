#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "platform/input_event.h"

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

// A finger on the screen, or the mouse with its left button down. It is listed in the frame in which it
// begins and in the frame in which it ends, and those are never the same one.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  // Since the previous frame.
  Vec2 delta{0};

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

// What a text field hears: either a key going down or repeating, or UTF-8 text.
struct Keystroke {
  Key key = Key::None;
  std::string text;
  bool shift = false;
  bool control = false;
};

// The state of the fingers, mouse and keys, whatever lies under them and whether or not there is an
// EventSystem. Positions are view pixels from the bottom left. Pausing or losing the focus releases
// everything.
//
// "Pressed" and "released" mean in this frame, and can both hold. Inside a fixed step they mean since the
// previous step, so that exactly one step sees each.
namespace Input {

// Oldest first.
const std::vector<Touch>& Touches();

// Finger 0 counts as the mouse.
Vec2 MousePosition();
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
// This frame's, in order.
const std::vector<Keystroke>& Keystrokes();

}  // namespace Input
