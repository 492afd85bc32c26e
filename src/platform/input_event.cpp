/*
 * Keeps input events in run state and hands them out in the order they came.
 */
#include "platform/input_event.h"

#include <deque>

#include "platform/run_state.h"

namespace {

struct WaitingInput {
  std::deque<InputEvent> events;
};

}  // namespace

void InputQueue::Push(InputEvent event) { RunState<WaitingInput>().events.push_back(std::move(event)); }

std::optional<InputEvent> InputQueue::Pop() {
  auto& events = RunState<WaitingInput>().events;
  // An empty queue is a normal answer, so a caller can pop until nothing comes.
  if (events.empty()) return std::nullopt;
  InputEvent event = std::move(events.front());
  events.pop_front();
  return event;
}

bool InputQueue::IsEmpty() { return RunState<WaitingInput>().events.empty(); }
