/*
 * BeginFrame drops what belonged to the previous frame, then Take folds in each new event. Key and
 * button changes are recorded twice, for the frame and for the next fixed step, because the two
 * are cleared at different times. `touches` and `lateEnds` are parallel, so an entry must be added
 * to or erased from both at the same index.
 */
#include "engine/input/input_state.h"

#include <utility>

#include "engine/core/frame_time.h"

using Kind = InputEvent::Kind;

void InputState::BeginFrame() {
  inFrame = {};
  // While time stands still no step comes, and the first one afterwards must not act on old presses.
  if (FrameTime::Scale() == 0) sinceStep = {};
  wheel = 0;
  keystrokes.clear();
  pointerEvents.clear();

  // Runs backwards, so that erasing does not shift the entries still to be visited.
  for (size_t i = touches.size(); i-- > 0;) {
    if (touches[i].IsOver()) {
      touches.erase(touches.begin() + i);
      lateEnds.erase(lateEnds.begin() + i);
    } else {
      // A tap that begins and ends within frame 1 shows Began there, Ended in frame 2, and is gone
      // in frame 3.
      touches[i].phase = lateEnds[i].value_or(TouchPhase::Still);
      touches[i].delta = Vec2(0);
    }
  }
}

void InputState::Take(const InputEvent& event) {
  switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp:
    case Kind::Wheel:
      return TakePointer(event);
    case Kind::KeyDown:
      // A repeat adds a keystroke but no new press. The slot is set before Type reads the
      // modifiers, so Shift's own keystroke reports shift.
      if (!event.repeat) SetHeld(SlotOf(event.key), true);
      return Type(event.key, "");
    case Kind::KeyUp:
      return SetHeld(SlotOf(event.key), false);
    case Kind::Text:
      return Type(Key::None, event.text);
    case Kind::Pause:
    case Kind::Blur:
      return ReleaseEverything();
    default:
      return;
  }
}

void InputState::SetHeld(size_t slot, bool down) {
  // Without a real change nothing is recorded, so a second down is no second press.
  if (held[slot] == down) return;
  held[slot] = down;
  // Down and up within one frame set both bits, though `held` ends up clear.
  for (Changes* changes : {&inFrame, &sinceStep}) (down ? changes->pressed : changes->released).set(slot);
}

void InputState::TakePointer(const InputEvent& event) {
  const bool isButton = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
  if (event.finger == 0) {
    mousePosition = {event.x, event.y};
    if (isButton) SetHeld(SlotOf(event.button), event.kind == Kind::PointerDown);
  }
  if (event.kind == Kind::Wheel)
    wheel += event.wheel;
  else if (event.button == MouseButton::Left)
    TakeTouch(event);

  if (event.kind == Kind::PointerMove) {
    // Looks at the finger's latest event of whatever kind, so a move is not folded across a press
    // or release: Down, Move, Move, Up, Move is kept as Down, Move, Up, Move.
    const auto last = std::find_if(pointerEvents.rbegin(), pointerEvents.rend(),
                                   [&](const InputEvent& earlier) { return earlier.finger == event.finger; });
    if (last != pointerEvents.rend() && last->kind == Kind::PointerMove) {
      *last = event;
      return;
    }
  }
  pointerEvents.push_back(event);
}

void InputState::TakeTouch(const InputEvent& event) {
  const Vec2 position(event.x, event.y);
  for (size_t i = 0; i < touches.size(); ++i) {
    Touch& touch = touches[i];
    // A touch that is over, or waiting to be, takes no more events; a new press of that finger in
    // the same frame gets its own entry.
    if (touch.finger != event.finger || touch.IsOver() || lateEnds[i]) continue;
    // Began is kept even if the finger moves in that frame.
    if (touch.phase == TouchPhase::Still && position != touch.position) touch.phase = TouchPhase::Moved;
    // Adds up over the frame: x going from 10 to 13 to 18 gives a delta of 8.
    touch.delta += position - std::exchange(touch.position, position);
    if (event.kind == Kind::PointerUp) EndTouch(i, TouchPhase::Ended);
    return;
  }
  // A move or release without a touch is dropped, such as a mouse moving with no button down.
  if (event.kind != Kind::PointerDown) return;
  touches.push_back({.finger = event.finger, .position = position});
  lateEnds.emplace_back();
}

void InputState::EndTouch(size_t index, TouchPhase phase) {
  // The first end counts, so a later cancel does not replace it.
  if (touches[index].IsOver() || lateEnds[index]) return;
  if (touches[index].phase == TouchPhase::Began)
    lateEnds[index] = phase;
  else
    touches[index].phase = phase;
}

void InputState::Type(Key key, std::string text) {
  keystrokes.push_back({.key = key,
                        .text = std::move(text),
                        .shift = held[SlotOf(Key::LeftShift)] || held[SlotOf(Key::RightShift)],
                        .control = held[SlotOf(Key::LeftControl)] || held[SlotOf(Key::RightControl)]});
}

void InputState::ReleaseEverything() {
  for (size_t slot = 0; slot < held.size(); ++slot) SetHeld(slot, false);
  for (size_t i = 0; i < touches.size(); ++i) EndTouch(i, TouchPhase::Cancelled);
  // EventSystem::Take has no case for this kind and cancels its presses by default.
  pointerEvents.push_back({.kind = Kind::Blur});
}
