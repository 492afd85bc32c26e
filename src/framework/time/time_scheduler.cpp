/*
 * Waits out a delay on a timer and then hands the action to a handler, unless Revoke ends the wait
 * first.
 */
#include "framework/time/time_scheduler.h"

namespace Quenlow::TimeManager {

TimeTask::TimeTask(double milliseconds, std::function<void()> taskComplete)
    : taskComplete(std::move(taskComplete)) {
  timer.Start(milliseconds / 1000);
}

void TimeScheduler::Execute(Action dueAction, ITimeHandler& handler, int64_t delaySeconds) {
  Revoke();
  action = std::move(dueAction);
  caller = &handler;
  waiting = true;
  // Comes last: from here on the timer's thread may call RemoveTask, which reads the action and
  // the caller.
  task.emplace(static_cast<double>(delaySeconds) * 1000, [this] { RemoveTask(); });
}

void TimeScheduler::Revoke() {
  if (task) task->Revoke();
  task.reset();
  waiting = false;
}

void TimeScheduler::RemoveTask() {
  caller->OnTimeUp(action);
  waiting = false;
}

}  // namespace Quenlow::TimeManager
