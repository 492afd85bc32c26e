// Measures the game against a bare SDL loop, each run in a process of its own, and prints a table of figures
// and targets. Run it under a display (bench/speed/run starts one); the OpenGL is software.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "command_line/command_line.h"
#include "speed/runs.h"

namespace {

// Only Best repeats a run this often. CompareStarts has a larger count of its own, and the play
// and minimised runs are made once for each table.
constexpr int kRounds = 3;

using Figures = std::map<std::string, double>;

// Runs the program with those arguments after the moment it was started, and gathers the figures it prints.
// Without pixels, OpenGL takes every call and draws nothing: what is left is the main thread's own work.
Figures Measure(const std::string& program, std::vector<std::string> arguments, bool pixels = true) {
  // Made before the fork, so that both processes hold both ends: the child writes to ends[1] and
  // the parent reads from ends[0].
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
  // The moment is taken before the fork, so a start time counted from it includes forking, loading
  // and linking. After the insertion the caller's first argument is arguments[2], which the
  // failure message below relies on.
  arguments.insert(arguments.begin(), {program, fmt::format("--spawned={:.9f}", NowSeconds())});
  const pid_t child = fork();
  if (child == 0) {
    // Set in the child alone, so that the runs after this one still draw.
    if (!pixels) setenv("GALLIUM_NOOP", "1", 1);
    // Only standard output goes into the pipe. Standard error stays the runner's, so a run's
    // complaints show at once.
    dup2(ends[1], STDOUT_FILENO);
    close(ends[0]);
    // execv wants a null at the end and pointers to mutable characters. These point into the
    // strings of arguments, which must not change from here on.
    std::vector<char*> words;
    words.reserve(arguments.size() + 1);
    for (std::string& word : arguments) words.push_back(word.data());
    words.push_back(nullptr);
    execv(program.c_str(), words.data());
    // Reached only when execv fails. _exit leaves the buffers copied from the parent unflushed,
    // and the status makes the parent throw.
    _exit(127);
  }
  // The parent must let go of its writing end, or fgets below would never see the end of the
  // output, even after the child is gone.
  close(ends[1]);
  Figures figures;
  FILE* output = fdopen(ends[0], "r");
  char line[512];
  // Read to the end before waiting: a child that filled the pipe would block, and a parent already
  // in waitpid would never empty it.
  while (std::fgets(line, sizeof line, output)) {
    char name[128];
    double value = 0;
    // "=figure peak_mb 61.5" stores 61.5 under peak_mb, and a name printed twice keeps its last
    // value. The width 127 leaves room for the closing zero in name.
    if (std::sscanf(line, "=figure %127s %lf", name, &value) == 2)
      figures[name] = value;
    else
      std::fputs(line, stderr);
  }
  // Closes ends[0] too, which the stream took over.
  std::fclose(output);
  int status = 0;
  waitpid(child, &status, 0);
  // A run killed by a signal fails as well, and the figures it printed before that are dropped.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(fmt::format("{} {} failed", program, arguments.size() > 2 ? arguments[2] : ""));
  return figures;
}

// Values of 5, 3 and 4 for one name leave 3. The right side of the assignment is evaluated first,
// so contains answers before least[name] adds an entry.
void KeepLeast(Figures& least, const Figures& figures) {
  for (const auto& [name, value] : figures)
    least[name] = least.contains(name) ? std::min(least[name], value) : value;
}

// The least of each figure over a few runs, which is the closest to the machine's own speed.
Figures Best(const std::string& program, const std::vector<std::string>& arguments) {
  Figures best;
  for (int round = 0; round < kRounds; ++round) KeepLeast(best, Measure(program, arguments));
  return best;
}

// The medians cover first_frame_ms alone, while the two maps hold the least of whatever the runs
// print.
struct Starts {
  Figures bare, game;  // the least of each figure
  double medianBare = 0, medianGame = 0;
};

// The bare loop and the game's start in turn, so that a machine that slows down meanwhile slows both.
Starts CompareStarts() {
  // Odd, so that index 21 / 2 = 10 is the true middle once sorted, with ten values on either side.
  constexpr int kStarts = 21;
  Starts starts;
  std::vector<double> bare, game;
  for (int round = 0; round < kStarts; ++round) {
    // The two are initialised from left to right, so the bare run has ended before the game's
    // begins.
    const Figures bareFigures = Measure(ZUKI_BARE, {}), gameFigures = Measure(ZUKI_START, {});
    KeepLeast(starts.bare, bareFigures);
    KeepLeast(starts.game, gameFigures);
    // at throws when a run did not print the figure, which ends the whole measurement instead of
    // sorting in a zero.
    bare.push_back(bareFigures.at("first_frame_ms"));
    game.push_back(gameFigures.at("first_frame_ms"));
  }
  std::ranges::sort(bare);
  std::ranges::sort(game);
  starts.medianBare = bare[kStarts / 2];
  starts.medianGame = game[kStarts / 2];
  // On standard error, apart from the results on standard output. The table's pass or miss rests
  // on the least values, not on these medians.
  fmt::print(stderr, "first frame on screen, median of {}: {:.1f} ms / bare {:.1f} ms = {:.2f}x\n", kStarts,
             starts.medianGame, starts.medianBare, starts.medianGame / starts.medianBare);
  return starts;
}

// The target is only text. The bound that decides passes is written separately beside it, so the
// two must change together.
struct Row {
  std::string what, measured, target;
  bool passes;
};

// A miss changes only the word printed: main returns 0 all the same.
void PrintTable(const std::vector<Row>& rows) {
  fmt::print("\n{:<52} {:>34} {:>14}  {}\n", "Figure", "Measured", "Target", "");
  for (const Row& row : rows)
    fmt::print("{:<52} {:>34} {:>14}  {}\n", row.what, row.measured, row.target,
               row.passes ? "pass" : "MISS");
}

// The other frames of a play script, which runs without pixels.
Figures PlayOtherFrames(const std::string& game, const std::string& name) {
  fmt::print(stderr, "The {}\n", name);
  return Measure(game, {"--play", fmt::format("{}/{}.play", ZUKI_PLAY_SCRIPTS, name)}, false);
}

// The check uses the unrounded value, so 8.004 shows as 8.00 ms and still misses. The map is not
// const because its operator[] adds a zero for a name it lacks.
void AddOtherFrames(std::vector<Row>& rows, const std::string& name, Figures& figures) {
  rows.push_back({fmt::format("other frames of the {} ({:.0f}): worst", name, figures["frames"]),
                  fmt::format("{:.2f} ms", figures["worst_ms"]), "8 ms", figures["worst_ms"] <= 8});
  rows.push_back(
      {"  99th percentile", fmt::format("{:.2f} ms", figures["p99_ms"]), "8 ms", figures["p99_ms"] <= 8});
}

void PrintPlaces(Figures& places, Figures& drawn) {
  fmt::print(
      "\nIdle places: main thread a frame, allocations, most draw calls; frames a second when drawn\n");
  // Ids must run from 1 without a gap, as the first one missing from the run without pixels ends
  // the list.
  for (int id = 1; places.contains(fmt::format("place{}_own_ms", id)); ++id) {
    // Builds the key from the id, so id 2 and "fps" read place2_fps.
    const auto figure = [&](Figures& figures, const char* name) {
      return figures[fmt::format("place{}_{}", id, name)];
    };
    fmt::print("  place {}: {:6.3f} ms  {:4.0f}  {:4.0f}  {:6.1f} fps\n", id, figure(places, "own_ms"),
               figure(places, "allocations"), figure(places, "draw_calls"), figure(drawn, "fps"));
  }
}

}  // namespace

// One program plays two parts. With --play or --minimised it is a single run that prints figures;
// otherwise it is the runner, which starts itself again with those options through Measure.
int main(int argc, char** argv) try {
  CLI::App line(
      "Measures the game against a bare SDL loop, each run in a process of its own, and prints a table of "
      "figures and targets: the start, memory, the busiest place's frames, scene changes and the "
      "minimised game. Run it under a display, as bench/speed/run does; the OpenGL is software.",
      "zukiholm-speed");
  std::string only;
  line.add_option("PART", only, "Only the start, the tutorial's or the journey's frames, or the memory")
      ->check(CLI::IsMember({"start", "tutorial", "journey", "memory"}));
  // The runs it starts of itself.
  std::string playRun;
  // Measure puts --spawned in front of every run's arguments, so the parser has to accept it here
  // too.
  double spawned = 0;
  bool busiestRun = false, minimisedRun = false;
  // An empty group keeps these options out of the help text.
  line.add_option("--spawned", spawned)->group("");
  line.add_option("--play", playRun)->group("");
  line.add_flag("--busiest", busiestRun)->group("");
  line.add_flag("--minimised", minimisedRun)->group("");
  if (const auto status = ReadCommandLine(line, argc, argv)) return *status;
  // Both kinds of run return before the environment is set below, since they inherit it from the
  // runner.
  if (minimisedRun) {
    RunMinimised();
    return 0;
  }
  if (!playRun.empty()) {
    RunPlay(playRun, busiestRun);
    return 0;
  }

  if (!std::getenv("DISPLAY")) throw std::runtime_error("There is no display: use bench/speed/run");
  // Children inherit these through fork and exec, so they must be set before the first Measure.
  // The last argument replaces any value already there.
  setenv("SDL_OPENGL_LIBRARY", ZUKI_GL_COUNT, 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("GALLIUM_DRIVER", "llvmpipe", 1);
  const std::string self = "/proc/self/exe";
  const std::string game = std::filesystem::read_symlink(self).string();

  if (only == "start") {
    Starts starts = CompareStarts();
    fmt::print("first frame on screen, best: {:.1f} ms / bare {:.1f} ms = {:.2f}x\n",
               starts.game["first_frame_ms"], starts.bare["first_frame_ms"],
               starts.game["first_frame_ms"] / starts.bare["first_frame_ms"]);
    return 0;
  }
  if (only == "tutorial" || only == "journey") {
    Figures figures = PlayOtherFrames(game, only);
    std::vector<Row> rows;
    AddOtherFrames(rows, only, figures);
    PrintTable(rows);
    return 0;
  }
  if (only == "memory") {
    // Only the bare side is the least of several runs; the visit to the scenes is made once. A
    // peak of 150 MB against 60 MB bare gives +90 MB and misses.
    const double bare = Best(ZUKI_BARE, {})["peak_mb"];
    const double peak = Measure(game, {"--play", ZUKI_SPEED_SCRIPTS "/scenes.play"})["peak_mb"];
    PrintTable({{"peak memory after visiting all scenes",
                 fmt::format("{:.1f} MB - bare {:.1f} MB = {:.1f} MB", peak, bare, peak - bare), "+80 MB",
                 peak - bare <= 80}});
    return 0;
  }
  fmt::print(stderr, "The bare loop and the game's start in turn\n");
  Starts starts = CompareStarts();
  Figures& bare = starts.bare;
  Figures& start = starts.game;
  fmt::print(stderr, "Every place, drawn and not\n");
  Figures drawn = Measure(game, {"--play", ZUKI_SPEED_SCRIPTS "/places.play", "--busiest"});
  Figures places = Measure(game, {"--play", ZUKI_SPEED_SCRIPTS "/places.play", "--busiest"}, false);
  fmt::print(stderr, "Every place and what a player opens, drawn\n");
  Figures scenes = Measure(game, {"--play", ZUKI_SPEED_SCRIPTS "/scenes.play"});
  Figures tutorial = PlayOtherFrames(game, "tutorial");
  Figures journey = PlayOtherFrames(game, "journey");
  fmt::print(stderr, "Minimised\n");
  Figures minimised = Measure(game, {"--minimised"});

  // The main thread's figures come from the run without pixels, the frame rate from the drawn one, and memory
  // from the drawn run that also opens the menu's popups and pastimes.
  const int busiest = static_cast<int>(places["busiest"]);
  const auto at = [&](Figures& figures, const char* figure) {
    return figures[fmt::format("place{}_{}", busiest, figure)];
  };
  // The comparison is strict, so the first place wins a tie: 12, 18 and 18 calls give place 2. If
  // no place draws, the id stays 0.
  std::pair<int, double> mostCalls{0, 0};
  for (int id = 1; places.contains(fmt::format("place{}_draw_calls", id)); ++id)
    if (places[fmt::format("place{}_draw_calls", id)] > mostCalls.second)
      mostCalls = {id, places[fmt::format("place{}_draw_calls", id)]};
  const double startRatio = start["first_frame_ms"] / bare["first_frame_ms"];
  const double extraMb = scenes["peak_mb"] - bare["peak_mb"];
  // The slowest change of the three runs without pixels counts.
  const double changeMs = std::max({places["change_ms"], tutorial["change_ms"], journey["change_ms"]});
  const double minimisedPercent = minimised["core_percent"];
  // Rows that begin with two spaces belong to the one above them. The bare loop's frame time
  // becomes a rate as 1000 / ms, so 4 ms is 250 frames a second.
  std::vector<Row> rows{
      {"first frame on screen",
       fmt::format("{:.0f} ms / bare {:.0f} ms = {:.2f}x", start["first_frame_ms"], bare["first_frame_ms"],
                   startRatio),
       "1.3x", startRatio <= 1.3},
      {"peak memory after visiting all scenes",
       fmt::format("{:.1f} MB - bare {:.1f} MB = {:.1f} MB", scenes["peak_mb"], bare["peak_mb"], extraMb),
       "+80 MB", extraMb <= 80},
      {fmt::format("busiest place ({}), main thread", busiest),
       fmt::format("{:.3f} ms a frame", at(places, "own_ms")), "0.5 ms", at(places, "own_ms") <= 0.5},
      {"  allocations while idle",
       fmt::format("{:.0f} in {:.0f} frames", at(places, "allocations"), at(places, "frames")), "0",
       at(places, "allocations") == 0},
      {"  draw calls", fmt::format("{:.0f}", at(places, "draw_calls")), "30", at(places, "draw_calls") <= 30},
      {fmt::format("  draw calls, most of any place ({})", mostCalls.first),
       fmt::format("{:.0f}", mostCalls.second), "30", mostCalls.second <= 30},
      {fmt::format("busiest place at {}x{}, software OpenGL", kWidth, kHeight),
       fmt::format("{:.0f} frames a second (bare {:.0f})", at(drawn, "fps"), 1000 / bare["frame_ms"]),
       "60 fps", at(drawn, "fps") >= 60},
      {"scene change, work under the fade", fmt::format("{:.1f} ms", changeMs), "50 ms", changeMs <= 50},
  };
  AddOtherFrames(rows, "tutorial", tutorial);
  AddOtherFrames(rows, "journey", journey);
  rows.push_back(
      {"minimised", fmt::format("{:.2f}% of a core", minimisedPercent), "1%", minimisedPercent < 1});
  PrintTable(rows);
  PrintPlaces(places, drawn);
  return 0;
} catch (const std::exception& error) {
  // In a run that the runner started, this status of 1 is what makes Measure throw in the parent.
  fmt::print(stderr, "zukiholm-speed: {}\n", error.what());
  return 1;
}
