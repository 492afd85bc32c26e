/*
 * Redirects a touch to the second raycast hit by rewriting the pointer event. Down picks the
 * receiver and stores it; Up and Click reuse that choice without a new raycast, so Down has to
 * come first.
 */
#include "services/camera/tap_relay.h"

#include "engine/core/node.h"
#include "engine/input/event_system.h"

void TapRelay::Down(PointerEvent& event) {
  // The first hit is the surface itself.
  const std::vector<RaycastHit> hits = EventSystem::RaycastAll(event.position);
  const RaycastHit behind = hits.size() > 1 ? hits[1] : RaycastHit();
  raycastResultOfGameObjectBehindDuringDown = event.currentHit = event.pressHit = behind;

  Node* taker = EventSystem::Bubble(behind.node.Get(), PointerAction::Down, event);
  // A node that handles clicks but not presses still has to be stored, or Up and Click would have
  // no receiver.
  if (!taker) taker = EventSystem::FindHandler(behind.node.Get(), PointerAction::Click);
  gameObjectBehindDuringDown = event.pressedNode = taker;
  event.rawPressedNode = behind.node;
}

void TapRelay::Up(PointerEvent& event) {
  if (!gameObjectBehindDuringDown) return;
  event.currentHit = raycastResultOfGameObjectBehindDuringDown;
  EventSystem::Send(gameObjectBehindDuringDown.Get(), PointerAction::Up, event);
}

void TapRelay::Click(PointerEvent& event) {
  if (!gameObjectBehindDuringDown) return;
  event.currentHit = event.pressHit = raycastResultOfGameObjectBehindDuringDown;
  event.pressedNode = gameObjectBehindDuringDown;
  EventSystem::Send(gameObjectBehindDuringDown.Get(), PointerAction::Click, event);
}
