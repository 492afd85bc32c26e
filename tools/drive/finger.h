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

}  // namespace Finger
