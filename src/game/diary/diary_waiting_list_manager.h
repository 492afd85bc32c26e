#pragma once

#include <vector>

#include "engine/core/component.h"
#include "narrative/activities/n_activity_controller.h"

struct DiaryToUnlock {
  int id = 0;
  // The one that asked. It may be empty, or gone by now.
  Handle<NActivityController> activity;
};

// The diary entries that this scene's activities have asked for. Two at once cannot both be revealed, so a
// request stays here until it is found to be unlocked, and is tried again when another one is.
class DiaryWaitingListManager : public Component {
 public:
  // Unless that entry is waiting already.
  void Register(DiaryToUnlock pending);
  // Drops that entry, and has the first activity that still can ask again.
  void RetryAfter(int unlockedId);

  std::vector<DiaryToUnlock> registeredDiaries;
};
