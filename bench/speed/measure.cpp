#include "speed/measure.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

// Per thread, so that only the main thread's frames are counted.
thread_local int64_t allocations = 0;

}  // namespace

double NowSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

int64_t Allocations() { return allocations; }

GlCounts GlSoFar() {
  using Counts = const GlCounts* (*)();
  static Counts counts = nullptr;
  if (!counts) {
    // Only finds the layer once SDL has loaded it.
    const char* path = std::getenv("SDL_OPENGL_LIBRARY");
    void* layer = path ? dlopen(path, RTLD_NOW | RTLD_NOLOAD) : nullptr;
    if (layer) counts = reinterpret_cast<Counts>(dlsym(layer, "ZukiGlCounts"));
  }
  return counts ? *counts() : GlCounts{};
}

void Report(std::string_view name, double value) {
  fmt::print("=figure {} {}\n", name, value);
  std::fflush(stdout);
}

void FrameMeter::Begin() {
  gl = GlSoFar();
  allocations = Allocations();
  start = NowSeconds();
}

FrameCost FrameMeter::End() const {
  const double end = NowSeconds();
  const GlCounts now = GlSoFar();
  return {end - start, now.driverSeconds - gl.driverSeconds, now.drawCalls - gl.drawCalls,
          Allocations() - allocations};
}

[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
