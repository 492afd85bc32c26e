/*
 * Finds which node handles a pointer action and delivers the event to the components there. A
 * PointerTrigger is served through its listeners, other components through the handler interface
 * that a table gives for the action. Handles decides and Deliver acts, and both must choose the
 * same way, because Deliver does not check again that the component has the interface.
 */
#include "engine/core/guard.h"
#include "engine/core/node.h"
#include "engine/core/work_notes.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_trigger.h"

namespace {

// How one action reaches a component through its interface.
struct Route {
  bool (*accepts)(Component&);
  // Call it after `accepts` has said yes: the cast to a reference throws std::bad_cast on a
  // component without the interface.
  void (*call)(Component&, PointerEvent&);
};

// The casts go sideways from Component to an interface it does not derive from, which takes a
// dynamic_cast. The lambdas capture nothing, so they convert to plain function pointers and the
// table can be constexpr.
template <class Handler, void (Handler::*kMethod)(PointerEvent&)>
constexpr Route kRoute = {
    [](Component& component) { return dynamic_cast<Handler*>(&component) != nullptr; },
    [](Component& component, PointerEvent& event) { (dynamic_cast<Handler&>(component).*kMethod)(event); }};

// In the order of PointerAction.
constexpr Route kRoutes[] = {kRoute<PointerDownHandler, &PointerDownHandler::OnPointerDown>,
                             kRoute<PointerUpHandler, &PointerUpHandler::OnPointerUp>,
                             kRoute<PointerClickHandler, &PointerClickHandler::OnPointerClick>,
                             kRoute<PointerExitHandler, &PointerExitHandler::OnPointerExit>,
                             kRoute<BeginDragHandler, &BeginDragHandler::OnBeginDrag>,
                             kRoute<DragHandler, &DragHandler::OnDrag>,
                             kRoute<EndDragHandler, &EndDragHandler::OnEndDrag>,
                             kRoute<WheelHandler, &WheelHandler::OnWheel>};

bool Handles(Component& component, PointerAction action) {
  // A component that is stopped or hidden does not count, so the event goes on to a parent.
  if (!component.IsRunning() || !component.GetNode().IsActiveInTree()) return false;
  // A trigger without listeners for this action does not hold the event back from the parents.
  if (auto* trigger = dynamic_cast<PointerTrigger*>(&component)) return trigger->On(action).HasListeners();
  return kRoutes[static_cast<size_t>(action)].accepts(component);
}

void Deliver(Component& component, PointerAction action, PointerEvent& event) {
  if (auto* trigger = dynamic_cast<PointerTrigger*>(&component)) return trigger->On(action).Raise(event);
  kRoutes[static_cast<size_t>(action)].call(component, event);
}

}  // namespace

Node* EventSystem::FindHandler(Node* node, PointerAction action) {
  for (; node; node = node->Parent())
    for (const auto& component : node->Components())
      if (Handles(*component, action)) return node;
  return nullptr;
}

bool EventSystem::Send(Node* node, PointerAction action, PointerEvent& event) {
  if (!node) return false;
  // Noted before the handlers are chosen, so a click on a node that has none is noted too.
  if (action == PointerAction::Click) WorkNotes::Note("tap on", node->Name(), node);
  // Chosen beforehand: a handler that hides its node does not rob the others on it of this event.
  std::vector<Component*> handlers = node->GetAll<Component>();
  std::erase_if(handlers, [&](Component* component) { return !Handles(*component, action); });
  // Whether a handler is destroyed is asked just before its turn, since an earlier one may have
  // destroyed it. Each runs in its own guard.
  for (Component* handler : handlers)
    if (!handler->IsDestroyed())
      Guarded("a pointer event", handler, [&] { Deliver(*handler, action, event); });
  // Tells whether the node had handlers at the start, even if some were destroyed before their
  // turn.
  return !handlers.empty();
}

Node* EventSystem::Bubble(Node* node, PointerAction action, PointerEvent& event) {
  // With no handler this is null, which Send accepts, and the caller gets null back.
  Node* handler = FindHandler(node, action);
  Send(handler, action, event);
  return handler;
}
