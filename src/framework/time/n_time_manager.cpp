/*
 * Tells the game's time and brings delayed work back to the main thread. The static clock methods
 * combine the device's clock, two dates kept in Preferences and an offset kept for the run. A
 * scheduled action waits in a TimeScheduler, passes through OnTimeUp into the shared queue when
 * its time is up, and is run by OnUpdate.
 */
#include "framework/time/n_time_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/describe.h"
#include "framework/time/time_configuration.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

namespace Quenlow::TimeManager {

REGISTER_TYPE(NTimeManager);

namespace {

constexpr std::string_view kAssetPath = "TimeConfig/TimeConfig";

struct GameClock {
  TimeSpan overwrittenTime;
  Handle<TimeConfiguration> config;
};

std::optional<DateTime> StoredDate(std::string_view key) {
  return Preferences::GetString(key).empty() ? std::nullopt : Preferences::GetDate(key);
}

// Measured against one reading of the device, so that without a restore time the clock stands quite still.
DateTime RestoredAt(DateTime now) { return StoredDate(NTimeManager::kSnapShotRealTimeKey).value_or(now); }

}  // namespace

DateTime NTimeManager::CurrentTime() {
  const DateTime snapshot = SnapShotTime();
  const DateTime now = Clock::Now();
  // A snapshot of 10:00 restored when the device read 15:00 gives 10:20 once the device reads
  // 15:20.
  const DateTime base = snapshot == DateTime::Min() ? now : snapshot + (now - RestoredAt(now));
  return base + OverwrittenTime();
}

DateTime NTimeManager::Today() {
  const DateTime snapshot = SnapShotTime();
  const DateTime today = Clock::Today();
  // Works on whole dates: a snapshot of 10 May restored on 1 June gives 12 May on 3 June, whatever
  // the hours were.
  const DateTime base =
      snapshot == DateTime::Min() ? today : snapshot.Date() + (today - RestoredAt(today).Date());
  return base.AddDays(OverwrittenTime().Days());
}

DateTime NTimeManager::SnapShotTime() { return StoredDate(kSnapShotDateTimeKey).value_or(DateTime::Min()); }
DateTime NTimeManager::SnapShotRealTime() { return RestoredAt(Clock::Now()); }

TimeSpan NTimeManager::OverwrittenTime() { return RunState<GameClock>().overwrittenTime; }
void NTimeManager::OverwriteCurrentTime(TimeSpan offset) { RunState<GameClock>().overwrittenTime = offset; }

TimeConfiguration& NTimeManager::Config() {
  Handle<TimeConfiguration>& config = RunState<GameClock>().config;
  // Loaded on first use and then kept for the run.
  if (!config) config = Resources::Load<TimeConfiguration>(kAssetPath);
  if (!config) throw std::runtime_error("There is no day configuration at " + std::string(kAssetPath));
  return *config;
}

int NTimeManager::DayLenght() { return Config().dayDuration; }

void NTimeManager::ScheduleNewTask(Action action, DateTime dateOfExecution) {
  // The division drops fractions: a date 2.7 seconds ahead waits 2 seconds.
  const int64_t delaySeconds = (dateOfExecution - CurrentTime()).Ticks() / TimeSpan::kTicksPerSecond;
  if (delaySeconds <= 0) return action();
  // Finished and revoked tasks are cleared only here and in OnDestroy. The list keeps the others
  // at their addresses, which their timers' callbacks hold.
  tasks.remove_if([](const TimeScheduler& task) { return !task.IsWaiting(); });
  tasks.emplace_back().Execute(std::move(action), *this, delaySeconds);
}

void NTimeManager::RemoveActiveTask(const Action& action) {
  const auto found = std::ranges::find_if(tasks, [&](auto& task) { return task.IsWaitingFor(action); });
  if (found != tasks.end()) found->Revoke();
}

void NTimeManager::OnUpdate() {
  // The batch is taken out before anything runs, so an action that queues another does not meet a
  // held lock, and the new one waits for the next frame.
  queue->TakeAll(actionCopiedQueueUpdateFunc);
  for (const Action& action : actionCopiedQueueUpdateFunc) Guarded("a queued action", this, action);
}

}  // namespace Quenlow::TimeManager
