#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "platform/input_event.h"

class Node;

// Something that lies under a point of the view. It tests as false when there was nothing.
struct RaycastHit {
  // From back to front.
  enum class Surface { World, CameraUi, Overlay };

  explicit operator bool() const { return static_cast<bool>(node); }

  Handle<Node> node;
  Vec3 worldPosition{0};

  // Hits rank by these: overlays first, then the higher camera depth, a camera's interface before its world,
  // the higher layer, order and draw order, and last the shorter distance.
  Surface surface = Surface::World;
  float cameraDepth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  int drawOrder = 0;
  float distance = 0;
};

// One finger or mouse button, from its press to its release. A handler may change it and send it on to other
// nodes (EventSystem::Send); where the system itself delivers the rest of the press does not change with it.
struct PointerEvent {
  // View pixels from the bottom left.
  Vec2 position{0};
  Vec2 pressPosition{0};
  // Since the previous event of this press.
  Vec2 delta{0};
  // Notches; positive is away from the player.
  float wheel = 0;
  MouseButton button = MouseButton::Left;
  int finger = 0;

  RaycastHit currentHit;
  RaycastHit pressHit;
  // The node that took the press, which may be a parent of the raw one that was hit.
  Handle<Node> pressedNode;
  Handle<Node> rawPressedNode;
  Handle<Node> draggedNode;

  // It has moved too far to be a click.
  bool dragging = false;
  // The press is ending because input was blocked or the window lost the focus.
  bool cancelled = false;
};

// One for each of the interfaces below.
enum class PointerAction { Down, Up, Click, Exit, BeginDrag, Drag, EndDrag, Wheel };

// A running component takes pointer events by deriving from any of these. An event goes to the nearest node
// that handles it, from the one that was hit up through its parents.

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEvent& event) = 0;
};

// For the pressed node, wherever the press ends; also when it is cancelled or becomes another node's drag.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEvent& event) = 0;
};

// Pressed and released over the same handler, without a drag. Any button clicks.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

// For the pressed node, when the pointer leaves it while still down.
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEvent& event) = 0;
};

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEvent& event) = 0;
};

// Once in each frame in which the pointer moved.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEvent& event) = 0;
};

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEvent& event) = 0;
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  virtual void OnWheel(PointerEvent& event) = 0;
};
