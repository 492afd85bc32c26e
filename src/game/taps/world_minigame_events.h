#pragma once

#include "engine/core/event.h"

// How a minigame that is played on an activity tells the rest of the world to stand back. Each event carries
// the id of that activity. MinigameInteractionControllerBase derives from this and raises them.
struct WorldMinigameEvents {
  using MinigameStart = Event<int>;

  static MinigameStart& onMinigameStart();
  static MinigameStart& onMinigameEnds();
};
