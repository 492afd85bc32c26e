#pragma once

#include <functional>
#include <memory>

class TimerQueue;

// Calls back once, some real seconds after its latest Start. With the real clock the call comes on another
// thread, so it should only put work on a locked queue; with the virtual one it comes inside Clock::Advance.
// Once the destructor returns, the callback is not running and never will. Restarting is cheap.
class Timer {
 public:
  explicit Timer(std::function<void()> callback);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  void Start(double seconds);
  void Stop();
  bool IsRunning() const;

 private:
  std::function<void()> callback;
  std::shared_ptr<TimerQueue> queue;
};
