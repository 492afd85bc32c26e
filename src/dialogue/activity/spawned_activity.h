#pragma once

#include "narrative/activities/n_activity_controller.h"

// Null unless the current scene has spawned it.
NActivityController* SpawnedActivity(int id);
