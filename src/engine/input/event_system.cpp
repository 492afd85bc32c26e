/*
 * Running event systems are listed in the order they were enabled, and the last one receives the
 * frame's pointer input. It keeps one PointerPress per finger and button and passes moves and
 * releases on to it, while the wheel goes straight to the node under the pointer. Handlers can
 * call back into the system at any of these points, so lists are copied or emptied before handlers
 * run.
 */
#include "engine/input/event_system.h"

#include "engine/core/guard.h"
#include "engine/core/node.h"
#include "engine/data/describe.h"
#include "engine/input/input_state.h"
#include "engine/input/pointer_press.h"
#include "platform/run_state.h"
#include "platform/window.h"

REGISTER_TYPE(EventSystem);

namespace {

constexpr float kReferenceHeight = 1920;

struct RunningSystems {
  std::vector<EventSystem*> all;
};

void TellSelection(const Node* node, bool selected) {
  if (!node) return;
  for (SelectionHandler* handler : node->GetAll<SelectionHandler>())
    Guarded("a change of selection", node, [&] { handler->OnSelectionChanged(selected); });
}

void TurnWheel(const InputEvent& input) {
  PointerEvent event{.position = {input.x, input.y}, .wheel = input.wheel};
  event.currentHit = EventSystem::RaycastFirst(event.position);
  EventSystem::Bubble(event.currentHit.node.Get(), PointerAction::Wheel, event);
}

}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
  type.Field("dragThreshold", &EventSystem::dragThreshold);
}

EventSystem* EventSystem::Current() {
  const auto& all = RunState<RunningSystems>().all;
  return all.empty() ? nullptr : all.back();
}

RaycastHit EventSystem::RaycastFirst(Vec2 viewPoint) {
  const std::vector<RaycastHit> hits = RaycastAll(viewPoint);
  return hits.empty() ? RaycastHit() : hits.front();
}

void EventSystem::Select(Node* node) {
  Node* previous = selected.Get();
  if (node == previous) return;
  // Set before anyone is told, so the old node's handlers already see the new selection. If one of
  // them selects something else, this node is not told that it was selected.
  selected = node;
  TellSelection(previous, false);
  if (selected.Get() == node) TellSelection(node, true);
}

float EventSystem::DragThreshold() const {
  // Scales with the view's height: 24 becomes 12 in a view 960 pixels high.
  return dragThreshold * Window::ViewSize().height / kReferenceHeight;
}

void EventSystem::OnEnable() {
  EventSystem* previous = Current();
  RunState<RunningSystems>().all.push_back(this);
  if (previous) previous->CancelPresses();
}

void EventSystem::OnDisable() {
  // Leaves the list before cancelling, so handlers called by the cancelling no longer find this
  // system as the current one.
  std::erase(RunState<RunningSystems>().all, this);
  CancelPresses();
}

void EventSystem::DispatchFrame() {
  // The current system is looked up for each event, as a handler may enable or disable one halfway
  // through the frame.
  for (const InputEvent& input : RunState<InputState>().pointerEvents)
    if (EventSystem* system = Current()) system->Take(input);
}

void EventSystem::Take(const InputEvent& input) {
  const Vec2 position(input.x, input.y);
  switch (input.kind) {
    case InputEvent::Kind::PointerDown:
      return Press(input);
    case InputEvent::Kind::PointerMove:
      // Loops over a copy, since a handler may cancel the presses and empty the list. A move goes
      // to every press of the finger, whichever its button.
      for (const auto& press : std::vector(presses))
        if (press->Finger() == input.finger) press->Move(position);
      return;
    case InputEvent::Kind::PointerUp:
      // It stays listed while it ends, so that a handler which blocks input also stops the click.
      if (const auto press = FindPress(input)) {
        press->Release(position);
        std::erase(presses, press);
      }
      return;
    case InputEvent::Kind::Wheel:
      return TurnWheel(input);
    default:
      return CancelPresses();
  }
}

void EventSystem::Press(const InputEvent& input) {
  // A repeated down of the same finger and button leaves the press under way as it is.
  if (FindPress(input)) return;
  const auto press = std::make_shared<PointerPress>(input, DragThreshold());
  // Listed before the selection changes, so that a handler which blocks input there also cancels
  // this press; Begin then does nothing.
  presses.push_back(press);
  if (selected && !press->IsOver(*selected)) Select(nullptr);
  press->Begin();
}

std::shared_ptr<PointerPress> EventSystem::FindPress(const InputEvent& input) const {
  for (const auto& press : presses)
    if (press->Finger() == input.finger && press->Button() == input.button) return press;
  return nullptr;
}

void EventSystem::CancelPresses() {
  // The list is emptied first, so a handler that cancels again finds nothing left to cancel.
  for (const auto& press : std::exchange(presses, {})) press->Cancel();
}
