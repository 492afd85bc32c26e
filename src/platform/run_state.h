#pragma once

namespace detail {
template <class T>
inline T* runState = nullptr;
void AtRunEnd(void (*release)());
}  // namespace detail

// The run's one T, made on first use. This stands in for class-wide statics, so that a process can boot the
// game, quit and boot again from nothing. Main thread only; T's constructor must not ask for T again.
template <class T>
T& RunState() {
  if (!detail::runState<T>) [[unlikely]] {
    detail::runState<T> = new T();
    detail::AtRunEnd([] {
      delete detail::runState<T>;
      detail::runState<T> = nullptr;
    });
  }
  return *detail::runState<T>;
}

// For the frame loop, which should not start a system that nothing has used.
template <class T>
T* RunStateIfAny() {
  return detail::runState<T>;
}

// Releases all run state, newest first.
void EndRunState();
