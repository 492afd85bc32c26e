#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "speed/gl_count.h"

// What every measured run shares. Each run is a process of its own, which prints its figures for the runner.

// The command line of a run that the runner starts, which gives the moment it started it on the steady clock.
// Returns the status to end with when the run should not go on.
std::optional<int> ReadSpawned(int count, char** arguments, const char* name, const char* about,
                               double& spawned);

// Seconds on the steady clock, which all processes share.
double NowSeconds();
double CpuSeconds();
double ThreadCpuSeconds();
double PeakMegabytes();
// Operator new calls on this thread so far.
int64_t Allocations();
// With ZUKI_SPEED_TRACE set, prints where each allocation on this thread comes from until it is turned off.
void TraceAllocations(bool on);

// The benchmark's own work inside a frame, such as noting what the game did: its allocations and its time are
// left out of the frame's.
class Uncounted {
 public:
  Uncounted();
  ~Uncounted();
  Uncounted(const Uncounted&) = delete;
  Uncounted& operator=(const Uncounted&) = delete;

 private:
  double start;
  bool wasCounting;
};

// The innermost calls that led to one allocation.
struct AllocationStack {
  std::array<void*, 20> calls;
  int depth = 0;
};
// From now on each allocation on this thread keeps its call stack, until the stacks are taken.
void GatherAllocations(bool on);
std::vector<AllocationStack> TakeGatheredAllocations();

// Zero until SDL has opened OpenGL through the counting layer.
GlCounts GlSoFar();

// One line that the runner reads: the figure's name and its value.
void Report(std::string_view name, double value);

// What a frame cost, from the differences of the counters on either side of it.
struct FrameCost {
  // Wall time, the main thread's time on the processor, the wall time spent inside OpenGL, and the
  // benchmark's own.
  double seconds = 0, threadSeconds = 0, driverSeconds = 0, benchSeconds = 0;
  int64_t drawCalls = 0, allocations = 0;

  // The main thread's own time, waits for the game's workers included: a page still being decoded stalls the
  // frame as surely as decoding it here. Wall time, so measure on a quiet machine.
  double OwnSeconds() const { return seconds - driverSeconds - benchSeconds; }
};

class FrameMeter {
 public:
  void Begin();
  FrameCost End() const;

 private:
  double start = 0, threadStart = 0, benchStart = 0;
  GlCounts gl;
  int64_t allocations = 0;
};
