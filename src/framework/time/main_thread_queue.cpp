#include "framework/time/main_thread_queue.h"

#include "platform/run_state.h"

namespace Quenlow::TimeManager {

const std::shared_ptr<MainThreadQueue>& MainThreadQueue::OfThisRun() {
  struct Shared {
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>();
  };
  return RunState<Shared>().queue;
}

// An empty action is queued like any other: only the main thread may ask whether its owner is still there.
void MainThreadQueue::Add(Action action) {
  const std::lock_guard lock(mutex);
  actionQueuesUpdateFunc.push_back(std::move(action));
  noActionQueueToExecuteUpdateFunc = false;
}

void MainThreadQueue::TakeAll(std::vector<Action>& batch) {
  batch.clear();
  if (noActionQueueToExecuteUpdateFunc) return;
  const std::lock_guard lock(mutex);
  batch.swap(actionQueuesUpdateFunc);
  noActionQueueToExecuteUpdateFunc = true;
}

}  // namespace Quenlow::TimeManager
