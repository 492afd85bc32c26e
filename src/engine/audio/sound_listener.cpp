/*
 * Lists the enabled listeners in the order they were enabled. When the first is disabled, the next
 * in line becomes the current one.
 */
#include "engine/audio/sound_listener.h"

#include "engine/data/describe.h"
#include "platform/run_state.h"

REGISTER_TYPE(SoundListener);

namespace {

struct RunningListeners {
  std::vector<Handle<SoundListener>> all;
};

}  // namespace

SoundListener* SoundListener::Current() {
  const auto& all = RunState<RunningListeners>().all;
  return all.empty() ? nullptr : all.front().Get();
}

void SoundListener::OnEnable() { RunState<RunningListeners>().all.emplace_back(this); }

void SoundListener::OnDisable() {
  // Does not create the list just to remove something from it.
  if (auto* running = RunStateIfAny<RunningListeners>())
    std::erase(running->all, Handle<SoundListener>(this));
}
