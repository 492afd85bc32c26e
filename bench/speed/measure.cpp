/*
 * Counts what a stretch of code costs in time, allocations and OpenGL calls. The replaced operator
 * new raises a counter of the calling thread, and FrameMeter reads that and the clocks at Begin
 * and takes the differences at End, so both must run on one thread. Uncounted pauses the counter
 * and adds its own span to benchSeconds, which ends up in the frame's cost to be subtracted.
 * Report prints a figure in the form the runner parses.
 */
#include "speed/measure.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>
#include <utility>

#include "command_line/command_line.h"

namespace {

// Per thread, so that only the main thread's frames are counted.
thread_local int64_t allocations = 0;
thread_local bool tracing = false;
// Off inside the benchmark's own work, and while an allocation is being traced or gathered.
thread_local bool counting = true;
thread_local double benchSeconds = 0;
// Null while nothing is being gathered. TakeGatheredAllocations frees it.
thread_local std::vector<AllocationStack>* gathered = nullptr;

void Trace() {
  // Must come first: an allocation made while printing would otherwise enter Trace again without
  // end.
  counting = false;
  void* frames[24];
  const int depth = backtrace(frames, 24);
  fmt::print(stderr, "allocation:\n");
  backtrace_symbols_fd(frames + 2, depth - 2, STDERR_FILENO);
  counting = true;
}

// Growing the list allocates too, hence the pause. Only the first depth entries of calls are
// filled.
void Gather() {
  counting = false;
  AllocationStack& stack = gathered->emplace_back();
  stack.depth = backtrace(stack.calls.data(), static_cast<int>(stack.calls.size()));
  counting = true;
}

}  // namespace

std::optional<int> ReadSpawned(int count, char** arguments, const char* name, const char* about,
                               double& spawned) {
  CLI::App line(about, name);
  line.add_option("--spawned", spawned, "The moment the runner started it, in seconds on the steady clock")
      ->required();
  return ReadCommandLine(line, count, arguments);
}

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Linux gives ru_maxrss in kilobytes, so 153600 becomes 150. It is a peak and never falls during
// the process.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int64_t Allocations() { return allocations; }

void TraceAllocations(bool on) { tracing = on && std::getenv("ZUKI_SPEED_TRACE"); }

// Keeps the former state, so that a scope opened while counting is off leaves it off.
Uncounted::Uncounted() : start(NowSeconds()), wasCounting(std::exchange(counting, false)) {}

Uncounted::~Uncounted() {
  counting = wasCounting;
  benchSeconds += NowSeconds() - start;
}

void GatherAllocations(bool on) {
  if (on && !gathered) gathered = new std::vector<AllocationStack>();
  if (!on) TakeGatheredAllocations();
}

// Empty if nothing was being gathered. Gathering stops here, and counting is paused meanwhile.
std::vector<AllocationStack> TakeGatheredAllocations() {
  const bool was = std::exchange(counting, false);
  std::vector<AllocationStack> stacks;
  if (gathered) stacks = std::move(*gathered);
  delete std::exchange(gathered, nullptr);
  counting = was;
  return stacks;
}

GlCounts GlSoFar() {
  using Counts = const GlCounts* (*)();
  // Kept once found; until then each call looks again.
  static Counts counts = nullptr;
  if (!counts) {
    // Only finds the layer once SDL has loaded it.
    const char* path = std::getenv("SDL_OPENGL_LIBRARY");
    void* layer = path ? dlopen(path, RTLD_NOW | RTLD_NOLOAD) : nullptr;
    if (layer) counts = reinterpret_cast<Counts>(dlsym(layer, "ZukiGlCounts"));
  }
  return counts ? *counts() : GlCounts{};
}

// Standard output into a pipe is buffered, so the flush sends each figure on at once.
void Report(std::string_view name, double value) {
  fmt::print("=figure {} {}\n", name, value);
  std::fflush(stdout);
}

// The OpenGL counts come before the clocks, so that looking up the layer is not timed.
void FrameMeter::Begin() {
  gl = GlSoFar();
  allocations = Allocations();
  start = NowSeconds();
  threadStart = ThreadCpuSeconds();
  benchStart = benchSeconds;
}

FrameCost FrameMeter::End() const {
  // The clocks are read first here, for the same reason. The values returned must keep the order
  // of FrameCost's fields.
  const double end = NowSeconds(), threadEnd = ThreadCpuSeconds();
  const GlCounts now = GlSoFar();
  return {end - start,
          threadEnd - threadStart,
          now.driverSeconds - gl.driverSeconds,
          benchSeconds - benchStart,
          now.drawCalls - gl.drawCalls,
          Allocations() - allocations};
}

// Memory comes from malloc because the operators below give it back with free.
[[gnu::noinline]] void* operator new(size_t size) {
  if (counting) {
    ++allocations;
    if (tracing) Trace();
    if (gathered) Gather();
  }
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// Forwards, so an array counts once.
[[gnu::noinline]] void* operator new[](size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
