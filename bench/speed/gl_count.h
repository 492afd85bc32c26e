#pragma once

#include <cstdint>

// What the OpenGL layer has seen since the process began.
struct GlCounts {
  int64_t drawCalls = 0;
  int64_t swaps = 0;
  // Of the threads that called it, on the processor.
  double driverSeconds = 0;
};
