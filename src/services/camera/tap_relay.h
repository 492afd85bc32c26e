#pragma once

#include "engine/input/pointer_event.h"

// Hands the taps that land on a full-screen surface to whatever lies right behind it.
class TapRelay {
 public:
  void Down(PointerEvent& event);
  void Up(PointerEvent& event);
  void Click(PointerEvent& event);
  // Nothing more of this touch is passed on.
  void Forget() { gameObjectBehindDuringDown = nullptr; }

 private:
  Handle<Node> gameObjectBehindDuringDown;
  RaycastHit raycastResultOfGameObjectBehindDuringDown;
};
