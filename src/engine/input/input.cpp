/*
 * Answers questions about input from the InputState kept in RunState, without changing it. Held
 * keys and buttons share one bitset, in which the buttons' slots follow the keys'. Presses and
 * releases come from Recent(), which gives the changes taken at the start of a fixed step while
 * one runs, and the frame's otherwise.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"
#include "platform/run_state.h"

namespace {

const InputState& State() { return RunState<InputState>(); }

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }

Vec2 Input::MousePosition() { return State().mousePosition; }
bool Input::IsHeld(MouseButton button) { return State().held[InputState::SlotOf(button)]; }
bool Input::WasPressed(MouseButton button) { return State().Recent().pressed[InputState::SlotOf(button)]; }
bool Input::WasReleased(MouseButton button) { return State().Recent().released[InputState::SlotOf(button)]; }

bool Input::IsHeld(Key key) { return State().held[InputState::SlotOf(key)]; }
bool Input::WasPressed(Key key) { return State().Recent().pressed[InputState::SlotOf(key)]; }
bool Input::WasReleased(Key key) { return State().Recent().released[InputState::SlotOf(key)]; }
const std::vector<Keystroke>& Input::Keystrokes() { return State().keystrokes; }
