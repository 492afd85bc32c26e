#pragma once

#include <cstdint>

// What the OpenGL layer has seen since the process began.
struct GlCounts {
  int64_t drawCalls = 0;
  int64_t swaps = 0;
  // Wall time inside its calls, on whichever thread made them.
  double driverSeconds = 0;
};
