#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The run's monotonic time and the timers waiting on it; what Clock and Timer are built on. Timers share its
// ownership, since one may outlive the run.
class TimerQueue {
 public:
  using Callback = std::function<void()>;

  static const std::shared_ptr<TimerQueue>& OfThisRun();
  ~TimerQueue();

  void Reset(bool useVirtualTime);
  bool IsVirtual() const { return isVirtual; }
  int64_t ElapsedTicks() const;
  void Advance(double seconds);

  // A timer is known by the address of its callback.
  void Arm(const Callback* callback, double seconds);
  void Disarm(const Callback* callback);
  bool IsArmed(const Callback* callback);
  // Also waits for a call that is running on another thread.
  void Forget(const Callback* callback);
  // No timer fires after this.
  void Close();

 private:
  struct Entry {
    const Callback* callback;
    int64_t due;
  };

  std::optional<Entry> Earliest() const;
  void Remove(const Callback* callback);
  void Fire(const Callback* callback, std::unique_lock<std::mutex>& lock);
  void Work();

  bool isVirtual = true;
  std::chrono::steady_clock::time_point realStart;
  // Summed as seconds, so that sixty frames of 1/60 s make exactly one.
  long double virtualSeconds = 0;
  int64_t virtualTicks = 0;

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Entry> entries;
  int64_t workerWakesAt = INT64_MAX;
  const Callback* firing = nullptr;
  std::thread::id firingThread;
  bool closed = false;
  std::thread worker;
};
