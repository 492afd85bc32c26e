// The game's start, up to its first frame on screen. A program of its own, linked as the game is: the one
// that plays scripts also brings in the tools' libraries, which the game never loads.

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "app/game_run.h"
#include "platform/files.h"
#include "speed/runs.h"

constexpr const char* kAbout =
    "Times the game's start, up to its first frame on screen, and prints the figure for zukiholm-speed, "
    "which starts it.";

int main(int argc, char** argv) try {
  double spawned = 0;
  if (const auto status = ReadSpawned(argc, argv, "zukiholm-speed-start", kAbout, spawned)) return *status;
  const TemporaryFolder data;
  GameRun run({.dataFolder = data.Path(), .viewSize = PixelSize{kWidth, kHeight}, .vsync = false}, "");
  for (int frame = 0; frame < 600 && GlSoFar().swaps == 0; ++frame) run.Step(1.0 / 60);
  if (GlSoFar().swaps == 0) throw std::runtime_error("The game drew nothing through the counting layer");
  Report("first_frame_ms", (NowSeconds() - spawned) * 1000);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "zukiholm-speed-start: {}\n", error.what());
  return 1;
}
