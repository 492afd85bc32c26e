#include "app/game_run.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/frame_time.h"
#include "engine/render/screen.h"
#include "platform/files.h"
#include "platform/run_state.h"

namespace {

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

struct Spell {
  double cpuSeconds = 0;
  int drawCalls = 0;
  int64_t frames = 0;
};

// Plays the Gallery in a real window for a second of real time, then closes the window.
Spell PlayForASecond(bool minimised) {
  EndRunState();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const TemporaryFolder data;
  GameRun run({.dataFolder = data.Path()}, "Gallery");
  if (minimised) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
  }
  std::thread closer([] {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  const double before = CpuSeconds();
  run.Play();
  closer.join();
  return {CpuSeconds() - before, Screen::DrawCalls(), FrameTime::Frame()};
}

TEST(GameRun, RestsWhileMinimised) {
  const Spell shown = PlayForASecond(false);
  const Spell minimised = PlayForASecond(true);
  EndRunState();
  EXPECT_GT(shown.drawCalls, 0);
  EXPECT_EQ(minimised.drawCalls, 0);
  EXPECT_GT(shown.frames, 20);
  EXPECT_EQ(minimised.frames, 0);
  EXPECT_LT(minimised.cpuSeconds, shown.cpuSeconds / 5) << shown.cpuSeconds;
}

}  // namespace
