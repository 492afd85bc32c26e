#pragma once

#include "engine/core/geometry.h"

constexpr int kShellsInABurst = 10;

// Sends a handful of shells flying from that point of the world to the HUD's counter.
void SpawnShellBurst(Vec3 origin, int shells = kShellsInABurst);
// Adds the shells to the player's, with a burst of that many icons and its sound.
void PayShells(int shells, Vec3 origin, int icons);
