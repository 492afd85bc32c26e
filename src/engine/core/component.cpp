/*
 * Hands state changes to the Lifecycle and coroutines to the RoutineScheduler; After is just a
 * routine that waits and then calls, so Start's conditions hold for it too.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/routine_scheduler.h"
#include "engine/data/describe.h"
#include "platform/run_state.h"

namespace {

// The action is taken by value, since the coroutine outlives the call that made it.
Routine CallLater(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::Describe(Type<Component>& type) {
  type.Field("enabled", &Component::enabled);
  type.Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
  enabled = value;
  RunState<Lifecycle>().Settle(*this);
}

RoutineHandle Component::Start(Routine routine) {
  if (dying || !node->IsActiveInTree()) return {};
  return RunState<RoutineScheduler>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
  return Start(CallLater(seconds, std::move(action)));
}

void Component::Destroy() { RunState<Lifecycle>().Destroy(*this); }
