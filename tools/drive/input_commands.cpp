// The finger and the keyboard.

#include <fmt/format.h>

#include "drive/driver.h"
#include "drive/finger.h"
#include "drive/vocabulary.h"
#include "platform/window.h"

namespace {

// Scripts count pixels from the top left, as a screenshot does.
Vec2 ParsePoint(Words words) {
  // The y axis is turned over here, because view points count from the bottom: in a view 960 high,
  // a script's y of 100 becomes 860.
  return {ParseNumber(words[0]), Window::ViewSize().height - ParseNumber(words[1])};
}

// Unlike ParsePoint, this neither turns y over nor needs the view's size, since shares stay
// relative to a box. Values below 0 or above 1 pass through, which drag-in relies on to end
// outside the box.
Vec2 ParseShares(Words words) { return {ParseNumber(words[0]), ParseNumber(words[1])}; }

// An unknown name fails the script's line before anything is sent, since callers parse the key
// while building the event or call.
Key ParseKey(const std::string& name) {
  const auto key = KeyFromName(name);
  if (!key) throw LineFailure(fmt::format("expected a key such as Escape, C or 1, found \"{}\"", name));
  return *key;
}

// Makes a handler that sends just one half of a key press, so a script must pair each hold with a
// let-go. The kind is captured by value because the parameter is gone by the time the command
// runs.
auto KeyChange(InputEvent::Kind kind) {
  return [kind](Driver& driver, Words words) { driver.Send({.kind = kind, .key = ParseKey(words[0])}); };
}

// Handlers get only the words that fill the capitals, so words[0] is the first of these and not
// the command's own name. The optional third entry is the help text.
const DriveCommand kCommands[] = {
    {"tap NODE", [](Driver& driver, Words words) { Finger::TapNode(driver, words[0]); },
     "where it takes the tap; fails if it is off screen or covered"},
    {"reach NODE", [](Driver& driver, Words words) { Finger::ReachNode(driver, words[0]); },
     "drags the camera or its list until it is on screen"},
    {"tap-in NODE X Y",
     [](Driver& driver, Words words) { Finger::TapIn(driver, words[0], ParseShares(words.subspan(1))); },
     "at shares of its box, from its top left: 0.5 0.5 is its middle"},
    {"press-in NODE X Y",
     [](Driver& driver, Words words) { Finger::PressIn(driver, words[0], ParseShares(words.subspan(1))); },
     "presses at shares of its box until the next release"},
    {"drag-in NODE X1 Y1 X2 Y2 SECONDS",
     [](Driver& driver, Words words) {
       // Word 0 is the node, 1 and 2 the start, 3 and 4 the end, and 5 the seconds. A change to
       // the pattern must move these offsets with it.
       Finger::DragIn(driver, words[0], ParseShares(words.subspan(1)), ParseShares(words.subspan(3)),
                      ParseNumber(words[5]));
     },
     "from shares of its box to others, which may lie outside it"},
    {"slide SLIDER SHARE",
     [](Driver& driver, Words words) {
       Finger::Slide(driver, words[0], static_cast<float>(ParseNumber(words[1])));
     },
     "drags its knob to that share of its track"},
    {"tap-in-vain NODE", [](Driver& driver, Words words) { Finger::TapInVain(driver, words[0]); },
     "taps the middle of where it is; fails if that would reach it"},
    {"tap-at X Y", [](Driver& driver, Words words) { Finger::Tap(driver, ParsePoint(words)); },
     "view pixels from the top left, where no node names the place"},
    {"press X Y", [](Driver& driver, Words words) { Finger::Press(driver, ParsePoint(words)); },
     "view pixels, until the next release"},
    {"release", [](Driver& driver, Words) { Finger::Release(driver); }},
    {"drag X1 Y1 X2 Y2 SECONDS",
     [](Driver& driver, Words words) {
       // ParsePoint reads just the first two words it is given, so the start can take the whole
       // span and the end the span from word 2.
       Finger::Drag(driver, ParsePoint(words), ParsePoint(words.subspan(2)), ParseNumber(words[4]));
     },
     "view pixels"},
    {"key KEY", [](Driver& driver, Words words) { Finger::PressKey(driver, ParseKey(words[0])); }},
    {"hold KEY", KeyChange(InputEvent::Kind::KeyDown)},
    {"let-go KEY", KeyChange(InputEvent::Kind::KeyUp)},
    {"type TEXT",
     [](Driver& driver, Words words) { driver.Send({.kind = InputEvent::Kind::Text, .text = words[0]}); }},
};

}  // namespace
