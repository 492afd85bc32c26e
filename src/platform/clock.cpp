/*
 * Tells the time from the host clock or from a virtual one, and can shift either. Now adds the
 * skipped span to its base, which is the host's time or the virtual start plus the timer queue's
 * elapsed ticks. Today and UtcNow derive from Now, so a skip moves them too, while RealSeconds
 * counts elapsed ticks alone. UseReal and UseVirtual reset the queue and drop earlier skips.
 */
#include "platform/clock.h"

#include <ctime>

#include "platform/run_state.h"
#include "platform/settings.h"
#include "platform/timer_queue.h"

namespace {

struct ClockState {
  DateTime virtualStart{2030, 3, 10, 13};
  TimeSpan skipped;
};

TimeSpan Elapsed() { return TimeSpan::FromTicks(TimerQueue::OfThisRun()->ElapsedTicks()); }

DateTime HostUtcNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // A tick is 100 nanoseconds, so half a second, 500,000,000 in tv_nsec, adds 5,000,000 ticks.
  return DateTime::UnixEpoch().AddTicks(now.tv_sec * TimeSpan::kTicksPerSecond + now.tv_nsec / 100);
}

TimeSpan HostUtcOffset() {
  time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime Clock::Now() {
  const auto& state = RunState<ClockState>();
  DateTime unskipped = IsVirtual() ? state.virtualStart + Elapsed() : HostUtcNow() + UtcOffset();
  return unskipped + state.skipped;
}

DateTime Clock::Today() { return Now().Date(); }
DateTime Clock::UtcNow() { return Now() - UtcOffset(); }

TimeSpan Clock::UtcOffset() {
  // A virtual clock takes the setting even when it is absent, so the host's time zone does not
  // reach it.
  if (IsVirtual() || Settings::Has("device.utcOffset"))
    return TimeSpan::FromHours(Settings::GetDouble("device.utcOffset"));
  return HostUtcOffset();
}

double Clock::RealSeconds() { return Elapsed().TotalSeconds(); }

void Clock::UseReal() {
  TimerQueue::OfThisRun()->Reset(false);
  RunState<ClockState>() = {};
}

void Clock::UseVirtual(DateTime start) {
  TimerQueue::OfThisRun()->Reset(true);
  RunState<ClockState>() = {.virtualStart = start};
}

bool Clock::IsVirtual() { return TimerQueue::OfThisRun()->IsVirtual(); }
void Clock::Advance(double seconds) { TimerQueue::OfThisRun()->Advance(seconds); }
void Clock::Skip(TimeSpan span) { RunState<ClockState>().skipped += span; }
// At 10:00, setting 12:00 adds two hours to what was skipped before, and an earlier time adds a
// negative span. The clock runs on from there.
void Clock::Set(DateTime now) { Skip(now - Now()); }
