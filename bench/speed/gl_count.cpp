// Stands between SDL and the system's OpenGL (SDL_OPENGL_LIBRARY names it), and counts the draws and the time
// spent inside the driver. Whatever it does not wrap, the dynamic linker finds in libGL beneath it.

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <ctime>

#include "speed/gl_count.h"

namespace {

using Proc = void (*)();
using GetProc = Proc (*)(const unsigned char*);

GlCounts counts;

GetProc RealGetProc() {
  static const GetProc real = [] {
    void* library = dlopen("libGL.so.1", RTLD_NOW | RTLD_GLOBAL);
    return library ? reinterpret_cast<GetProc>(dlsym(library, "glXGetProcAddressARB")) : nullptr;
  }();
  return real;
}

template <class F>
F Real(const char* name) {
  const GetProc get = RealGetProc();
  return get ? reinterpret_cast<F>(get(reinterpret_cast<const unsigned char*>(name))) : nullptr;
}

// Wall time, so that a call that waits for the driver's own threads counts as the driver's.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct InDriver {
  double start = ThreadSeconds();
  ~InDriver() { counts.driverSeconds += ThreadSeconds() - start; }
};

// One wrapper for each name: it times the real call, and counts it if it draws.
template <auto& Name, bool Draws, class Result, class... Arguments>
struct Wrap {
  using Function = Result (*)(Arguments...);
  static inline Function real = nullptr;
  static Result Call(Arguments... arguments) {
    const InDriver timing;
    if (Draws) ++counts.drawCalls;
    return real(arguments...);
  }
  static Proc Get() {
    if (!real) real = Real<Function>(Name);
    return real ? reinterpret_cast<Proc>(&Call) : nullptr;
  }
};

// GL's own types, spelt out so as to need no GL header.
using Enum = unsigned;
using Int = int;
using Size = int;
using Bits = unsigned;

constexpr char kDrawArrays[] = "glDrawArrays", kDrawElements[] = "glDrawElements", kClear[] = "glClear",
               kTexImage[] = "glTexImage2D", kTexSubImage[] = "glTexSubImage2D",
               kReadPixels[] = "glReadPixels", kFinish[] = "glFinish", kFlush[] = "glFlush";

struct Wrapped {
  const char* name;
  Proc (*get)();
};

const Wrapped kWrapped[] = {
    {kDrawArrays, Wrap<kDrawArrays, true, void, Enum, Int, Size>::Get},
    {kDrawElements, Wrap<kDrawElements, true, void, Enum, Size, Enum, const void*>::Get},
    {kClear, Wrap<kClear, false, void, Bits>::Get},
    {kTexImage, Wrap<kTexImage, false, void, Enum, Int, Int, Size, Size, Int, Enum, Enum, const void*>::Get},
    {kTexSubImage,
     Wrap<kTexSubImage, false, void, Enum, Int, Int, Int, Size, Size, Enum, Enum, const void*>::Get},
    {kReadPixels, Wrap<kReadPixels, false, void, Int, Int, Size, Size, Enum, Enum, void*>::Get},
    {kFinish, Wrap<kFinish, false, void>::Get},
    {kFlush, Wrap<kFlush, false, void>::Get},
};

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void glXSwapBuffers(void* display, unsigned long drawable) {
  using Swap = void (*)(void*, unsigned long);
  static const Swap real = Real<Swap>("glXSwapBuffers");
  const InDriver timing;
  ++counts.swaps;
  real(display, drawable);
}

// SDL may ask for the swap by name as well.
[[gnu::visibility("default")]] Proc glXGetProcAddressARB(const unsigned char* name) {
  if (std::strcmp(reinterpret_cast<const char*>(name), "glXSwapBuffers") == 0)
    return reinterpret_cast<Proc>(&glXSwapBuffers);
  for (const Wrapped& wrapped : kWrapped)
    if (std::strcmp(wrapped.name, reinterpret_cast<const char*>(name)) == 0) return wrapped.get();
  const GetProc real = RealGetProc();
  return real ? real(name) : nullptr;
}

[[gnu::visibility("default")]] Proc glXGetProcAddress(const unsigned char* name) {
  return glXGetProcAddressARB(name);
}

[[gnu::visibility("default")]] const GlCounts* ZukiGlCounts() { return &counts; }
}
