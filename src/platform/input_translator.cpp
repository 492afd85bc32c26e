/*
 * Turns SDL events into the game's input events, with places measured in the view rather than the
 * window. Mouse and touch places are first made fractions of the window and then meet in
 * PointerAt, so both follow the same rules. SetWindowSize must give the current sizes before a
 * place is translated. Touches are matched to small finger numbers that are kept from one event to
 * the next.
 */
#include "platform/input_translator.h"

#include <SDL.h>

#include <algorithm>

namespace {

using Kind = InputEvent::Kind;

// Keys that stand alone. Two codes may share a key, as both Enter keys do, and the game then
// cannot tell them apart.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_KP_0, Key::Keypad0},
};

// A stretch of codes that maps onto equally long, unbroken stretch of Key, starting at `key`.
struct KeyRun {
  SDL_Keycode first, last;
  Key key;
};

// Key must list these in the same order without gaps. Keypad 0 is not here because SDL puts it
// after keypad 9.
constexpr KeyRun kKeyRuns[] = {{SDLK_a, SDLK_z, Key::A},
                               {SDLK_0, SDLK_9, Key::Digit0},
                               {SDLK_KP_1, SDLK_KP_9, Key::Keypad1},
                               {SDLK_F1, SDLK_F12, Key::F1}};

Key KeyOf(SDL_Keycode code) {
  for (const KeyRun& run : kKeyRuns) {
    if (code >= run.first && code <= run.last)
      return static_cast<Key>(static_cast<int>(run.key) + (code - run.first));
  }
  for (const auto& [namedCode, key] : kNamedKeys) {
    if (code == namedCode) return key;
  }
  return Key::None;
}

std::optional<InputEvent> KeyEvent(Kind kind, const SDL_KeyboardEvent& event) {
  Key key = KeyOf(event.keysym.sym);
  // A key that the game has no name for gives no event at all.
  if (key == Key::None) return std::nullopt;
  return InputEvent{.kind = kind, .key = key, .repeat = event.repeat != 0};
}

}  // namespace

void InputTranslator::SetWindowSize(PixelSize newPixels, PixelSize newUnits) {
  pixels = newPixels;
  units = newUnits;
}

std::optional<InputEvent> InputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      return MouseButtonEvent(Kind::PointerDown, event);
    case SDL_MOUSEBUTTONUP:
      return MouseButtonEvent(Kind::PointerUp, event);
    case SDL_MOUSEMOTION:
      return MouseAt(Kind::PointerMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The place is where SDL last saw the mouse, not one taken from the wheel event.
      SDL_GetMouseState(&x, &y);
      InputEvent wheel = MouseAt(Kind::Wheel, x, y);
      // The precise value keeps parts of a notch, such as 0.5 from a touchpad.
      wheel.wheel = event.wheel.preciseY;
      return wheel;
    }
    case SDL_FINGERDOWN:
      return TouchEvent(Kind::PointerDown, event);
    case SDL_FINGERMOTION:
      return TouchEvent(Kind::PointerMove, event);
    case SDL_FINGERUP:
      return TouchEvent(Kind::PointerUp, event);
    case SDL_KEYDOWN:
      return KeyEvent(Kind::KeyDown, event.key);
    case SDL_KEYUP:
      return KeyEvent(Kind::KeyUp, event.key);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    default:
      return std::nullopt;
  }
}

InputEvent InputTranslator::PointerAt(Kind kind, double across, double down) const {
  // Takes fractions of the window from its top left and counts y upwards from the foot of the
  // view. In a window of 1000 by 800 pixels with an 800 by 800 view at x 100, y 0, the fractions
  // 0.5 and 0.25 give x = 500 - 100 = 400 and y = 800 - 200 = 600. Places outside the view are not
  // clamped.
  PixelRect view = Window::FitView(pixels);
  return {.kind = kind,
          .x = static_cast<float>(across * pixels.width - view.x),
          .y = static_cast<float>(view.y + view.height - down * pixels.height)};
}

InputEvent InputTranslator::MouseAt(Kind kind, int x, int y) const {
  // SDL gives the mouse in window units, which can differ from pixels on a dense screen. Dividing
  // by the units removes the difference.
  return PointerAt(kind, static_cast<double>(x) / units.width, static_cast<double>(y) / units.height);
}

std::optional<InputEvent> InputTranslator::MouseButtonEvent(Kind kind, const SDL_Event& event) const {
  // SDL numbers left, middle and right 1 to 3, so this drops the extra side buttons. Left needs no
  // line below, being the default.
  if (event.button.button > SDL_BUTTON_RIGHT) return std::nullopt;
  InputEvent pointer = MouseAt(kind, event.button.x, event.button.y);
  if (event.button.button == SDL_BUTTON_RIGHT) pointer.button = MouseButton::Right;
  if (event.button.button == SDL_BUTTON_MIDDLE) pointer.button = MouseButton::Middle;
  return pointer;
}

std::optional<InputEvent> InputTranslator::TouchEvent(Kind kind, const SDL_Event& event) {
  // Held as an optional so that it compares directly with the slots, where an empty one marks a
  // free number.
  std::optional<int64_t> id = event.tfinger.fingerId;
  auto slot = std::ranges::find(fingers, id);
  if (slot == fingers.end()) {
    // A move or lift of a finger whose press was not seen has no number and is dropped.
    if (kind != Kind::PointerDown) return std::nullopt;
    // The lowest free slot is reused before a new one is added. With fingers 0 and 1 down, lifting
    // 0 and touching again gives 0, while the other stays 1.
    slot = std::ranges::find(fingers, std::optional<int64_t>());
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = id;
  }
  // Frees the number for the next touch, but the slot stays in place, so the lift itself still
  // reports it below.
  if (kind == Kind::PointerUp) slot->reset();
  InputEvent pointer = PointerAt(kind, event.tfinger.x, event.tfinger.y);
  pointer.finger = static_cast<int>(slot - fingers.begin());
  return pointer;
}
