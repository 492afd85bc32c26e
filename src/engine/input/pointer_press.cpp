/*
 * Follows one press from down to release or cancel. Begin picks the nodes to press, click and drag
 * from what lay under the starting point, Move reports leaving and dragging, and Release and
 * Cancel both end in Finish. A handler may cancel the press during any Send, so state is updated
 * before sending and checked or emptied afterwards.
 */
#include "engine/input/pointer_press.h"

#include "engine/core/node.h"
#include "engine/input/event_system.h"

namespace {

// The handler of the first of these actions that has one.
Node* FindAnyHandler(Node* node, std::initializer_list<PointerAction> actions) {
  // The order of the actions outranks nearness: a parent that handles Down is taken before a
  // nearer node that handles just Click.
  for (PointerAction action : actions)
    if (Node* handler = EventSystem::FindHandler(node, action)) return handler;
  return nullptr;
}

}  // namespace

PointerPress::PointerPress(const InputEvent& down, float dragThreshold)
    : finger(down.finger),
      button(down.button),
      dragThreshold(dragThreshold),
      start(down.x, down.y),
      position(start),
      hit(EventSystem::RaycastFirst(start)),
      event{.pressPosition = start, .button = button, .finger = finger, .pressHit = hit} {}

bool PointerPress::IsOver(const Node& node) const { return hit && hit.node->IsInside(node); }

void PointerPress::Begin() {
  using enum PointerAction;
  // Clearing the selection in EventSystem::Press may already have cancelled it.
  if (ended) return;
  Node* raw = hit.node.Get();
  pressed = FindAnyHandler(raw, {Down, Click, Up, Exit});
  clickable = EventSystem::FindHandler(raw, Click);
  draggable = FindAnyHandler(raw, {Drag, BeginDrag, EndDrag});
  event.pressedNode = pressed;
  event.rawPressedNode = raw;
  event.draggedNode = draggable;
  Send(pressed, Down);
}

void PointerPress::Move(Vec2 newPosition) {
  if (ended || newPosition == position) return;
  event.delta = newPosition - std::exchange(position, newPosition);
  hit = EventSystem::RaycastFirst(position);

  // Exit is sent on the change from over to not over, so again if the pointer returns and leaves
  // once more.
  const bool wasOver = std::exchange(overPressed, pressed && IsOver(*pressed));
  if (wasOver && !overPressed) Send(pressed, PointerAction::Exit);
  // Checks `ended` again because the Exit handler may have cancelled. The distance is measured
  // from the start, not along the path; with a threshold of 24, exactly 24 is still no drag.
  if (!ended && !dragging && glm::distance(start, position) > dragThreshold) BeginDrag();
  // The move that begins a drag also sends the first Drag. If BeginDrag's handler cancelled,
  // `draggable` is empty and this reaches nobody.
  if (dragging) Send(draggable, PointerAction::Drag);
}

void PointerPress::BeginDrag() {
  event.dragging = true;
  clickable = nullptr;
  // A button inside a list lets go once the list starts to scroll.
  if (draggable && draggable != pressed) Send(std::exchange(pressed, nullptr), PointerAction::Up);
  // Set after Up is sent: if that handler cancels the press, Finish sends no EndDrag for a drag
  // that never began.
  dragging = true;
  Send(draggable, PointerAction::BeginDrag);
}

void PointerPress::Release(Vec2 newPosition) {
  // Move returns early when the position is unchanged, so the hit is refreshed here in case
  // something else now lies under a still pointer.
  if (newPosition == position) {
    event.delta = Vec2(0);
    hit = EventSystem::RaycastFirst(position);
  }
  Move(newPosition);
  // A click needs the same handler under the release as under the press.
  if (EventSystem::FindHandler(hit.node.Get(), PointerAction::Click) != clickable.Get()) clickable = nullptr;
  Finish();
}

void PointerPress::Cancel() {
  event.cancelled = true;
  event.delta = Vec2(0);
  clickable = nullptr;
  Finish();
}

void PointerPress::Finish() {
  // An Up or Click handler may cancel the press again; that second call stops here.
  if (std::exchange(ended, true)) return;
  // Emptied before sending, so a Move or BeginDrag further up the call stack has no target left.
  const Handle<Node> dragged = std::exchange(draggable, nullptr);
  Send(std::exchange(pressed, nullptr), PointerAction::Up);
  Send(clickable, PointerAction::Click);
  if (dragging) Send(dragged, PointerAction::EndDrag);
}

void PointerPress::Send(Handle<Node> node, PointerAction action) {
  // Filled in again for each send, since a handler may have changed the shared event.
  event.position = position;
  event.currentHit = hit;
  EventSystem::Send(node.Get(), action, event);
}
