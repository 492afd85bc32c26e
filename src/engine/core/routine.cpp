/*
 * Connects co_await to the scheduler's own stack of coroutine frames. Awaiting a routine pushes
 * its frame and returns to RoutineScheduler::Run, which resumes the new top. A RoutineWait only
 * records what to wait for, and the scheduler tests it in later passes.
 */
#include "engine/core/routine.h"

#include "engine/core/frame_time.h"
#include "engine/core/routine_scheduler.h"
#include "platform/run_state.h"

Routine& Routine::operator=(Routine&& other) noexcept {
  // The old frame passes to `other` and is destroyed with it.
  std::swap(frame, other.frame);
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

void Routine::await_suspend(Frame caller) {
  RunningRoutine* running = caller.promise().running;
  frame.promise().running = running;
  running->stack.push_back(frame);
}

void Routine::await_resume() const {
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void RoutineWait::await_suspend(Routine::Frame caller) const {
  RunningRoutine& running = *caller.promise().running;
  running.wait = kind;
  running.wakeTime = (kind == Kind::Real ? FrameTime::Real() : FrameTime::Scaled()) + seconds;
  running.waitingSinceFrame = FrameTime::Frame();
  // Keeps a wait from ending in the pass that made it: one made in pass 7 can end in pass 8 at the
  // earliest.
  running.waitingSincePass = RunState<RoutineScheduler>().Pass();
}

RoutineHandle::operator bool() const {
  const auto routine = running.lock();
  return routine && routine->IsAlive();
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->stopped = true;
}

Routine RoutineHandle::operator co_await() const {
  // The handle is copied because the condition outlives this call. An empty handle or a stopped
  // routine counts as finished.
  return Until([other = *this] { return !other; });
}
