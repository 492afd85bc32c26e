/*
 * Keeps the run's time and fires timers by it, in one of two ways. With virtual time, Advance
 * moves the clock and fires what falls due on the calling thread; with real time, a worker thread
 * started by the first Arm sleeps until the earliest timer is due. Both go through Fire, which
 * releases the mutex during the callback so that it may arm or disarm timers.
 */
#include "platform/timer_queue.h"

#include <algorithm>
#include <cmath>

#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

struct RunTimers {
  // Timers may still hold the queue after the run, so its own destructor could come too late to
  // stop the worker.
  ~RunTimers() { queue->Close(); }

  std::shared_ptr<TimerQueue> queue = std::make_shared<TimerQueue>();
};

}  // namespace

const std::shared_ptr<TimerQueue>& TimerQueue::OfThisRun() { return RunState<RunTimers>().queue; }

TimerQueue::~TimerQueue() { Close(); }

void TimerQueue::Reset(bool useVirtualTime) {
  isVirtual = useVirtualTime;
  realStart = std::chrono::steady_clock::now();
  virtualSeconds = 0;
  virtualTicks = 0;
}

int64_t TimerQueue::ElapsedTicks() const {
  if (isVirtual) return virtualTicks;
  return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now() - realStart).count();
}

void TimerQueue::Advance(double seconds) {
  // Written this way round to turn away NaN as well as negatives.
  if (!isVirtual || !(seconds >= 0)) return;
  virtualSeconds += seconds;
  int64_t target = std::llround(virtualSeconds * TimeSpan::kTicksPerSecond);
  std::unique_lock lock(mutex);
  // The clock stands at each timer's own due time while it fires. With timers due at 10 and 30 and
  // a target of 25, the first runs at 10, and one it arms for 15 still fires in this call.
  for (auto next = Earliest(); next && next->due <= target; next = Earliest()) {
    virtualTicks = next->due;
    Fire(next->callback, lock);
  }
  virtualTicks = target;
}

void TimerQueue::Arm(const Callback* callback, double seconds) {
  // At least a tick, so that a timer which restarts itself lets virtual time move on.
  int64_t due = ElapsedTicks() + std::max<int64_t>(1, TimeSpan::FromSeconds(seconds).Ticks());
  std::lock_guard lock(mutex);
  if (closed) return;
  Remove(callback);
  entries.push_back({callback, due});
  if (isVirtual) return;
  if (!worker.joinable()) worker = std::thread(&TimerQueue::Work, this);
  // Putting a timer off, the common case, leaves the worker asleep.
  if (due < workerWakesAt) changed.notify_all();
}

void TimerQueue::Disarm(const Callback* callback) {
  std::lock_guard lock(mutex);
  Remove(callback);
}

bool TimerQueue::IsArmed(const Callback* callback) {
  std::lock_guard lock(mutex);
  return std::ranges::find(entries, callback, &Entry::callback) != entries.end();
}

void TimerQueue::Forget(const Callback* callback) {
  std::unique_lock lock(mutex);
  Remove(callback);
  // The entry is removed again after each wait, since the running callback may have armed its
  // timer anew. On the firing thread itself, waiting would never end.
  while (firing == callback && firingThread != std::this_thread::get_id()) {
    changed.wait(lock);
    Remove(callback);
  }
}

void TimerQueue::Close() {
  {
    std::lock_guard lock(mutex);
    closed = true;
    entries.clear();
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
}

std::optional<TimerQueue::Entry> TimerQueue::Earliest() const {
  if (entries.empty()) return std::nullopt;
  // Among equal due times the one armed first wins.
  return std::ranges::min(entries, {}, &Entry::due);
}

void TimerQueue::Remove(const Callback* callback) {
  std::erase_if(entries, [callback](const Entry& entry) { return entry.callback == callback; });
}

void TimerQueue::Fire(const Callback* callback, std::unique_lock<std::mutex>& lock) {
  Remove(callback);
  firing = callback;
  firingThread = std::this_thread::get_id();
  lock.unlock();
  try {
    // A copy, as the callback may destroy its own timer.
    Callback call = *callback;
    call();
  } catch (const std::exception& error) {
    Log::Error("A timer's callback failed: {}", error.what());
  }
  lock.lock();
  firing = nullptr;
  changed.notify_all();
}

void TimerQueue::Work() {
  std::unique_lock lock(mutex);
  while (!closed) {
    std::optional<Entry> next = Earliest();
    int64_t now = ElapsedTicks();
    if (next && next->due <= now) {
      Fire(next->callback, lock);
      continue;
    }
    // The cap of an hour bounds the sleep when nothing is armed. Arm compares with workerWakesAt
    // to tell whether it must wake the worker.
    workerWakesAt = std::min(next ? next->due : INT64_MAX, now + TimeSpan::kTicksPerHour);
    changed.wait_for(lock, Ticks(workerWakesAt - now));
  }
}
