#include "engine/core/routine_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/frame_time.h"
#include "engine/core/guard.h"

bool RunningRoutine::IsAlive() const {
  const Component* component = owner.Get();
  return !stopped && component && component->RoutineEpoch() == ownerEpoch;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine) return {};
  auto running = std::make_shared<RunningRoutine>();
  routine.frame.promise().running = running.get();
  running->stack.push_back(routine.frame);
  running->root = std::move(routine);
  running->owner = owner;
  running->ownerEpoch = owner.RoutineEpoch();
  routines.push_back(running);
  Run(*running);
  return RoutineHandle(running);
}

void RoutineScheduler::Resume(Phase phase) {
  ++pass;
  // By index: routines start other routines.
  for (size_t i = 0; i < routines.size(); ++i) {
    RunningRoutine& routine = *routines[i];
    if (IsDue(routine, phase) && routine.IsAlive()) Run(routine);
  }
}

void RoutineScheduler::Sweep() {
  // Freeing a routine runs its locals' destructors, which must find the list in order.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& routine : routines)
    if (!routine->IsAlive()) ended.push_back(std::move(routine));
  if (!ended.empty()) std::erase(routines, nullptr);
}

bool RoutineScheduler::IsDue(const RunningRoutine& routine, Phase phase) const {
  using enum RoutineWait::Kind;
  if (routine.waitingSincePass == pass) return false;
  if (routine.wait == EndOfFrame) return phase == Phase::EndOfFrame;
  if (routine.wait == FixedStep) return phase == Phase::FixedStep;
  if (phase != Phase::Update || routine.waitingSinceFrame == FrameTime::Frame()) return false;
  if (routine.wait == Frame) return true;
  // Sixty frames of a sixtieth of a second must count as a second.
  constexpr double kRounding = 1e-6;
  return (routine.wait == Scaled ? FrameTime::Scaled() : FrameTime::Real()) + kRounding >= routine.wakeTime;
}

// A loop rather than one routine resuming the next, so that nesting never deepens the call stack.
void RoutineScheduler::Run(RunningRoutine& routine) {
  while (routine.IsAlive()) {
    const Routine::Frame frame = routine.stack.back();
    frame.resume();
    if (!frame.done()) {
      if (routine.stack.back() == frame) return;
      continue;
    }
    routine.stack.pop_back();
    if (!routine.stack.empty()) continue;
    routine.stopped = true;
    Guarded("a routine", routine.owner.Get(), [&] { routine.root.await_resume(); });
  }
}
