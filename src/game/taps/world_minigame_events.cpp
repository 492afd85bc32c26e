/*
 * Holds both events in one run state entry and returns references, so raisers and listeners share
 * the same objects.
 */
#include "game/taps/world_minigame_events.h"

#include "platform/run_state.h"

namespace {

struct MinigameListeners {
  Event<int> start;
  Event<int> end;
};

}  // namespace

Event<int>& WorldMinigameEvents::onMinigameStart() { return RunState<MinigameListeners>().start; }
Event<int>& WorldMinigameEvents::onMinigameEnds() { return RunState<MinigameListeners>().end; }
