// The finger and the keyboard.

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/vocabulary.h"
#include "platform/window.h"

namespace {

// Scripts count pixels from the top left, as a screenshot does.
Vec2 ParsePoint(Words words) {
  return {ParseNumber(words[0]), Window::ViewSize().height - ParseNumber(words[1])};
}

Key ParseKey(const std::string& name) {
  const auto key = KeyFromName(name);
  if (!key) throw LineFailure(fmt::format("expected a key such as Escape, C or 1, found \"{}\"", name));
  return *key;
}

auto KeyChange(InputEvent::Kind kind) {
  return [kind](Driver& driver, Words words) { driver.Send({.kind = kind, .key = ParseKey(words[0])}); };
}

const DriveCommand kCommands[] = {
    {"tap NODE", [](Driver& driver, Words words) { Finger::TapNode(driver, words[0]); }},
    {"reach NODE", [](Driver& driver, Words words) { Finger::ReachNode(driver, words[0]); }},
    {"tap-at X Y", [](Driver& driver, Words words) { Finger::Tap(driver, ParsePoint(words)); }},
    {"press X Y", [](Driver& driver, Words words) { Finger::Press(driver, ParsePoint(words)); }},
    {"release", [](Driver& driver, Words) { Finger::Release(driver); }},
    {"drag X1 Y1 X2 Y2 SECONDS",
     [](Driver& driver, Words words) {
       Finger::Drag(driver, ParsePoint(words), ParsePoint(words.subspan(2)), ParseNumber(words[4]));
     }},
    {"key KEY", [](Driver& driver, Words words) { Finger::PressKey(driver, ParseKey(words[0])); }},
    {"hold KEY", KeyChange(InputEvent::Kind::KeyDown)},
    {"let-go KEY", KeyChange(InputEvent::Kind::KeyUp)},
    {"type TEXT",
     [](Driver& driver, Words words) { driver.Send({.kind = InputEvent::Kind::Text, .text = words[0]}); }},
};

}  // namespace
