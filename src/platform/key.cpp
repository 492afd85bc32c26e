/*
 * Looks a key's name up, in any letter case, in a table whose positions are the Key values. The
 * assertion checks the table's length alone, so a name put in the wrong order would compile and
 * yield the wrong key.
 */
#include "platform/key.h"

#include "platform/text_tools.h"

namespace {

// clang-format off
constexpr std::string_view kNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4",
    "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Space", "Return", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown",
    "Left", "Right", "Up", "Down",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
};
// clang-format on
static_assert(std::size(kNames) == static_cast<size_t>(Key::Count));

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  // A second name for Return, which the table lists once.
  if (TextTools::EqualsIgnoringCase(name, "Enter")) return Key::Return;
  for (size_t index = 0; index < std::size(kNames); ++index) {
    if (TextTools::EqualsIgnoringCase(name, kNames[index])) return static_cast<Key>(index);
  }
  // "None" is in the table, so it gives index 0 and not this.
  return std::nullopt;
}
