#pragma once

#include "engine/input/pointer_event.h"

// Follows one press for the EventSystem and decides which node hears what. Any handler may cancel the press,
// so every step looks again at what is still owed before it sends.
class PointerPress {
 public:
  PointerPress(const InputEvent& down, float dragThreshold);

  int Finger() const { return finger; }
  MouseButton Button() const { return button; }
  // Whether the front hit is that node or inside it.
  bool IsOver(const Node& node) const;

  void Begin();
  void Move(Vec2 newPosition);
  void Release(Vec2 newPosition);
  void Cancel();

 private:
  void BeginDrag();
  void Finish();
  void Send(Handle<Node> node, PointerAction action);

  int finger;
  MouseButton button;
  float dragThreshold;
  Vec2 start, position;
  RaycastHit hit;
  // Who is owed the release, the click and the drag.
  Handle<Node> pressed, clickable, draggable;
  bool overPressed = true;
  bool dragging = false;
  bool ended = false;
  PointerEvent event;
};
