#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/callback.h"

namespace Quenlow::TimeManager {

// Work that any thread hands to the main thread. It fills whether or not an NTimeManager exists, and waits
// until one runs it.
class MainThreadQueue {
 public:
  // Ask on the main thread; the result may then go to any other.
  static const std::shared_ptr<MainThreadQueue>& OfThisRun();

  void Add(Action action);
  // Replaces the batch by everything queued, oldest first.
  void TakeAll(std::vector<Action>& batch);

 private:
  std::mutex mutex;
  std::vector<Action> actionQueuesUpdateFunc;
  std::atomic<bool> noActionQueueToExecuteUpdateFunc = true;
};

}  // namespace Quenlow::TimeManager
