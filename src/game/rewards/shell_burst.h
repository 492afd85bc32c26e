#pragma once

#include "engine/core/geometry.h"

// Sends a handful of shells flying from that point of the world to the HUD's counter.
void SpawnShellBurst(Vec3 origin, int shells = 10);
