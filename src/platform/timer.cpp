/*
 * Hands its work to a shared TimerQueue, in which the address of the callback stands for the
 * timer.
 */
#include "platform/timer.h"

#include "platform/timer_queue.h"

Timer::Timer(std::function<void()> callback) : callback(std::move(callback)) {}

Timer::~Timer() {
  if (queue) queue->Forget(&callback);
}

void Timer::Start(double seconds) {
  // A timer that outlived its run moves to the current run's queue, as the old one is closed.
  if (queue != TimerQueue::OfThisRun()) queue = TimerQueue::OfThisRun();
  queue->Arm(&callback, seconds);
}

void Timer::Stop() {
  if (queue) queue->Disarm(&callback);
}

bool Timer::IsRunning() const { return queue && queue->IsArmed(&callback); }
