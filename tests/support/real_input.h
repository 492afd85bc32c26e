#pragma once

#include <string>

#include "support/engine_test.h"

// Plays through the platform's input queue, as a player would. Points are view pixels from the bottom left.
// Each helper runs the frames that it needs.
class RealInput {
 public:
  explicit RealInput(EngineTest& test) : test(test) {}

  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(Vec2 point, int finger = 0);
  void Tap(Vec2 point);
  // Whatever covers the node takes the tap.
  void Tap(const Node& node) { Tap(PointOf(node)); }
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void TurnWheel(Vec2 point, float notches);

  void Hold(Key key);
  void LetGo(Key key);
  // Down in one frame, up in the next.
  void Press(Key key);
  void Type(const std::string& text);

  // Where the middle of the node shows in the view.
  static Vec2 PointOf(const Node& node);

 private:
  void Send(InputEvent event);

  EngineTest& test;
};
