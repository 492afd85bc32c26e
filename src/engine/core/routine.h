#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RunningRoutine;

// A coroutine that a component runs across frames. It does nothing until it is given to Component::Start or
// awaited by another routine. It outlives the call that made it, so take parameters by value, and never write
// one as a lambda with captures.
//
// It can co_await: NextFrame(), EndOfFrame(), FixedStep(), Seconds(s), RealSeconds(s), Until(condition),
// another Routine, or the RoutineHandle of one already running.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    RunningRoutine* running = nullptr;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();
  explicit operator bool() const { return static_cast<bool>(frame); }

  bool await_ready() const { return !frame; }
  void await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame(frame) {}
  Frame frame;
};

// What a routine is suspended on. Made by the functions below.
struct RoutineWait {
  enum class Kind { Frame, EndOfFrame, FixedStep, Scaled, Real };
  Kind kind = Kind::Frame;
  double seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame caller) const;
  void await_resume() const {}
};

inline RoutineWait NextFrame() { return {RoutineWait::Kind::Frame}; }
// After drawing, when the frame's pixels can be read.
inline RoutineWait EndOfFrame() { return {RoutineWait::Kind::EndOfFrame}; }
inline RoutineWait FixedStep() { return {RoutineWait::Kind::FixedStep}; }
// A timed wait lasts at least until the next frame.
inline RoutineWait Seconds(double seconds) { return {RoutineWait::Kind::Scaled, seconds}; }
inline RoutineWait RealSeconds(double seconds) { return {RoutineWait::Kind::Real, seconds}; }

// Goes straight on when the condition already holds; otherwise asks once a frame.
template <class Condition>
Routine Until(Condition condition) {
  while (!condition()) co_await NextFrame();
}

// Names a started routine. It tests as true for as long as that routine runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  explicit operator bool() const;
  // Safe from inside the routine itself, which then runs on to its next wait and no further.
  void Stop() const;
  Routine operator co_await() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};
