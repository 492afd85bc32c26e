#pragma once

#include "framework/save/persistent_variable.h"

// 1 while the crabs are at work. Their offer switches it on, and the next harvest uses it up.
inline const PersistentVariable<int> kCrabBooster("Powerups", "Powerups_0_BoosterCrabs");
