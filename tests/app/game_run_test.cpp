/*
 * Runs the Gallery in a real GameRun for one second at a time and compares what each run cost in
 * CPU time, draw calls and frames. PlayForASecond carries both tests: it arranges the run, has a
 * second thread end it with a quit event, and returns the measurements. A log listener gathers
 * lines all the while, so a test can look for a note, and a logged error fails the test in the
 * fixture's destructor.
 */
#include "app/game_run.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/audio/sound_source.h"
#include "engine/core/frame_time.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Counts the time of all threads in the process, and a sleeping thread adds next to nothing, so a
// loop that waits scores low and one that spins scores high.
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

class GameRunTest : public testing::Test {
 protected:
  GameRunTest() {
    EndRunState();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Log::SetListener([this](LogLevel level, std::string_view line) {
      (level == LogLevel::Error ? errors : notes).emplace_back(line);
    });
  }
  ~GameRunTest() override {
    EndRunState();
    // The listener holds `this` and writes to the two vectors, so it must be gone before they are
    // destroyed.
    Log::SetListener(nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
  }

  // Plays the Gallery in a real window for a second of real time, then closes the window. `arrange` runs
  // before that second, `judge` after it.
  Spell PlayForASecond(const std::function<void(GameRun&)>& arrange,
                       const std::function<void()>& judge = {}) {
    EndRunState();
    const TemporaryFolder data;
    GameRun run({.dataFolder = data.Path()}, "Gallery");
    arrange(run);
    std::thread closer([] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    // Read after `arrange`, so that loading and setting up are not counted.
    const double before = CpuSeconds();
    run.Play();
    const Spell spell{CpuSeconds() - before, Screen::DrawCalls(), FrameTime::Frame()};
    closer.join();
    // Runs while `run` is still alive, so `judge` may use pointers into its scene.
    if (judge) judge();
    return spell;
  }

  std::vector<std::string> errors, notes;
};

TEST_F(GameRunTest, RestsWhileMinimised) {
  const Spell shown = PlayForASecond([](GameRun&) {});
  const Spell minimised = PlayForASecond([](GameRun&) {
    // Queued before Play starts, hence ahead of the quit event; that is why exactly 0 frames can
    // be expected below.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
  });
  EXPECT_GT(shown.drawCalls, 0);
  EXPECT_EQ(minimised.drawCalls, 0);
  EXPECT_GT(shown.frames, 10);
  EXPECT_EQ(minimised.frames, 0);
  EXPECT_LT(minimised.cpuSeconds, shown.cpuSeconds / 5) << shown.cpuSeconds;
}

TEST_F(GameRunTest, PlaysSilentlyWithoutASoundDevice) {
  // No such sound system, so no device opens.
  setenv("ALSOFT_DRIVERS", "none", 1);
  SoundSource* voice = nullptr;
  const Spell spell = PlayForASecond(
      [&](GameRun& run) {
        run.Step(0);
        voice = World::FindByName("Voice")->Get<SoundSource>();
        // The clip has to be shorter than the second of play, or it could still be sounding when
        // `judge` looks.
        ASSERT_LT(voice->Clip().Length(), 0.5f);
        voice->Play();
        EXPECT_TRUE(voice->IsPlaying());
      },
      [&] { EXPECT_FALSE(voice->IsPlaying()); });
  EXPECT_GT(spell.frames, 10);
  EXPECT_THAT(notes, Contains(HasSubstr("No sound device; playing silently")));
  unsetenv("ALSOFT_DRIVERS");
}

}  // namespace
