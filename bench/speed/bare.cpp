// The yardstick: a window with an OpenGL context, cleared and swapped, and nothing else.

#include <SDL.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "speed/measure.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kFrames = 300;

// The time spawned must be on the clock of NowSeconds, as the first figure is their difference and
// so includes starting the process and SDL.
void Run(double spawned) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                        kHeight, SDL_WINDOW_OPENGL);
  // A failed window leaves the context null too, so one check covers both.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) throw std::runtime_error(SDL_GetError());
  // Asks for swaps that do not wait for the display, which at 60 Hz would hold each frame near
  // 16.7 ms.
  SDL_GL_SetSwapInterval(0);
  using Clear = void (*)(unsigned);
  using ClearColor = void (*)(float, float, float, float);
  // Looked up through SDL, once the context exists, so the program need not link to OpenGL itself.
  const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  constexpr unsigned kColourBuffer = 0x4000;
  const auto frame = [&] {
    SDL_PumpEvents();
    clearColor(0.2f, 0.5f, 0.6f, 1);
    clear(kColourBuffer);
    SDL_GL_SwapWindow(window);
  };

  frame();
  Report("first_frame_ms", (NowSeconds() - spawned) * 1000);
  const double start = NowSeconds();
  for (int i = 0; i < kFrames; ++i) frame();
  // The first frame is not in this average: 0.6 s over 300 frames gives 2 ms.
  Report("frame_ms", (NowSeconds() - start) * 1000 / kFrames);
  Report("peak_mb", PeakMegabytes());
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
}

constexpr const char* kAbout =
    "The speed benchmark's yardstick: a window with an OpenGL context, cleared and swapped, and nothing "
    "else. It prints its figures for zukiholm-speed, which starts it.";

}  // namespace

// The try spans the whole body, so a failure in Run is printed and becomes exit status 1.
int main(int argc, char** argv) try {
  double spawned = 0;
  if (const auto status = ReadSpawned(argc, argv, "zukiholm-speed-bare", kAbout, spawned)) return *status;
  Run(spawned);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "zukiholm-speed-bare: %s\n", error.what());
  return 1;
}
