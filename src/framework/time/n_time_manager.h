#pragma once

#include <list>

#include "engine/core/component.h"
#include "framework/time/main_thread_queue.h"
#include "framework/time/time_scheduler.h"
#include "platform/date_time.h"

namespace Quenlow::TimeManager {

class TimeConfiguration;

// The game's clock: every rule reads "now" here and never from the device. The clock needs no instance. The
// one instance, on the service hub, runs the main thread's queue each frame and keeps the scheduled tasks.
class NTimeManager : public Component, public ITimeHandler {
 public:
  static constexpr std::string_view kSnapShotDateTimeKey = "SnapShotDateTime";
  static constexpr std::string_view kSnapShotRealTimeKey = "SnapShotRealTime";

  // The device's time, or a restored snapshot's time running on, plus the offset.
  static DateTime CurrentTime();
  // Counts only the offset's whole days, so it need not be the date of CurrentTime.
  static DateTime Today();

  // The game date of the restored snapshot; the minimum date when there is none.
  static DateTime SnapShotTime();
  // The device's time when it was restored.
  static DateTime SnapShotRealTime();

  // The testers' offset. It lasts for this run only.
  static TimeSpan OverwrittenTime();
  static void OverwriteCurrentTime(TimeSpan offset);

  // Throws when the record is missing.
  static TimeConfiguration& Config();
  static int DayLenght();

  // Runs the action in the next frame. Safe on any thread.
  void ExecuteInUpdate(Action action) { queue->Add(std::move(action)); }
  void OnTimeUp(Action action) override { ExecuteInUpdate(std::move(action)); }

  // A date less than a second ahead runs the action at once. Moving the clock later does not move the task.
  void ScheduleNewTask(Action action, DateTime dateOfExecution);
  // Revokes the oldest waiting task of that action.
  void RemoveActiveTask(const Action& action);

  void OnUpdate() override;
  void OnDestroy() override { tasks.clear(); }

 private:
  std::shared_ptr<MainThreadQueue> queue = MainThreadQueue::OfThisRun();
  std::vector<Action> actionCopiedQueueUpdateFunc;
  std::list<TimeScheduler> tasks;
};

}  // namespace Quenlow::TimeManager

using Quenlow::TimeManager::NTimeManager;
