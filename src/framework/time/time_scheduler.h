#pragma once

#include <atomic>
#include <functional>
#include <optional>

#include "engine/core/callback.h"
#include "platform/timer.h"

namespace Quenlow::TimeManager {

// Is told, on the timer's thread, that an action is due.
class ITimeHandler {
 public:
  virtual ~ITimeHandler() = default;
  virtual void OnTimeUp(Action action) = 0;
};

// One wait in real time, running from the moment it is made. It completes on the timer's thread.
class TimeTask {
 public:
  TimeTask(double milliseconds, std::function<void()> taskComplete);

  void Revoke() { timer.Stop(); }

 private:
  void TimerElapsed() { taskComplete(); }

  std::function<void()> taskComplete;
  Timer timer{[this] { TimerElapsed(); }};
};

// Hands one action to a handler after a delay, unless it is revoked first.
class TimeScheduler {
 public:
  void Execute(Action dueAction, ITimeHandler& handler, int64_t delaySeconds);
  void Revoke();
  bool IsWaiting() const { return waiting; }
  bool IsWaitingFor(const Action& other) const { return waiting && action == other; }

 private:
  void RemoveTask();

  Action action;
  ITimeHandler* caller = nullptr;
  std::atomic<bool> waiting = false;
  // Last, so that its timer is gone before anything that the timer uses.
  std::optional<TimeTask> task;
};

}  // namespace Quenlow::TimeManager
