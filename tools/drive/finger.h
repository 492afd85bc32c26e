#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "platform/key.h"

class Driver;

// What a hand can do, through the real input path. Points are view pixels from the bottom left.
namespace Finger {

void Press(Driver& driver, Vec2 point);
void MoveTo(Driver& driver, Vec2 point, double seconds);
void Release(Driver& driver);
void Tap(Driver& driver, Vec2 point);
void Drag(Driver& driver, Vec2 from, Vec2 to, double seconds);
void PressKey(Driver& driver, Key key);

// These throw LineFailure when the node cannot be tapped, or brought into view.
void TapNode(Driver& driver, const std::string& name);
void ReachNode(Driver& driver, const std::string& name);

// Shares of a node's box count from its top left, from 0 to 1, so that a script fits every screen. Each of
// these throws LineFailure unless the finger lands on the node there. A drag may end outside the box.
void TapIn(Driver& driver, const std::string& name, Vec2 shares);
void PressIn(Driver& driver, const std::string& name, Vec2 shares);
void DragIn(Driver& driver, const std::string& name, Vec2 from, Vec2 to, double seconds);
// Takes the slider's knob to that share of its track, and throws unless the slider is left there.
void Slide(Driver& driver, const std::string& name, float share);
// Taps the middle of where the node is on screen, and throws if the tap would reach it.
void TapInVain(Driver& driver, const std::string& name);

}  // namespace Finger
