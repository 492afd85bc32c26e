// Kills the real game at random moments of shopping, harvesting and unlocking, and checks every next start.
//
// Each round is played twice from the same folder: once whole on a copy, which gives the holdings after each
// step, and once on the folder itself, killed at a random moment. The holdings the next start finds must be
// those after one of the steps: a kill may lose the latest steps, but never half of one.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <future>
#include <random>
#include <set>

#include "command_line/command_line.h"
#include "kill_soak/play_process.h"
#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/text_tools.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  fs::path drive, scripts, folder;
  int kills = 20;
  unsigned seed = 1;
};

class Soak {
 public:
  explicit Soak(Options options) : options(std::move(options)), chance(this->options.seed) {}

  int Go() {
    std::set<std::string> possible;
    // How long the latest whole round played after its start, for choosing the moment of the next kill.
    std::optional<double> playing;
    // The frames of that round after its start.
    std::optional<std::pair<int64_t, int64_t>> frameSpan;
    int round = 0;
    for (; kills < options.kills; ++round) {
      if (round % kRoundsPerIsland == 0) {
        if (round > 0 && !Look(possible, round)) return 1;
        fs::remove_all(Island());
        const Play setup = RunPlay(Arguments(Island(), "setup.play", round), Log("setup"), std::nullopt);
        if (setup.exitCode != 0 || setup.holdings.empty())
          return Fail("the island could not be set up", "setup");
        possible = {setup.holdings.back()};
      }
      fs::remove_all(Copy());
      fs::copy(Island(), Copy(), fs::copy_options::recursive);
      auto whole = std::async(std::launch::async, RunPlay, Arguments(Copy(), "round.play", round),
                              Log("whole"), std::nullopt);
      std::optional<Play> first;
      if (!playing) {
        first = whole.get();
        playing = first->lasted - first->started;
      }
      // Half the kills at a moment of wall-clock time, half at a frame: the first mostly hit the loading of
      // scenes, the second are spread over the game's own time, and so over the moments just after a step.
      const bool byFrame = round % 2 == 1 && frameSpan;
      std::vector<std::string> arguments = Arguments(Island(), "round.play", round);
      std::optional<double> killAfter;
      if (byFrame) {
        std::uniform_int_distribution<int64_t> frame(frameSpan->first + 1, frameSpan->second);
        arguments.insert(arguments.end() - 1, {"--kill-at-frame", std::to_string(frame(chance))});
      } else {
        killAfter = std::uniform_real_distribution<double>(0, *playing)(chance);
      }
      const Play cut = RunPlay(arguments, Log("cut"), killAfter);
      const Play played = first ? *first : whole.get();
      ++starts;
      if (played.exitCode != 0 || played.holdings.empty())
        return Fail("a round could not be played", "whole");
      ++startsThatWorked;
      Check(played.holdings.front(), possible, round);
      possible = {played.holdings.begin(), played.holdings.end()};
      playing = played.lasted - played.started;
      if (played.frames.size() >= 2) frameSpan = {played.frames.front(), played.frames.back()};

      if (cut.killed) {
        ++kills;
        killsByFrame += byFrame;
        if (kills % 50 == 0) fmt::print(stderr, "{} kills, {} failures\n", kills, failures);
      } else if (cut.exitCode != 0) {
        return Fail("the round went otherwise than on its copy", "cut");
      }
      // A kill before the first line says nothing of the start.
      if (!cut.holdings.empty()) {
        ++starts;
        ++startsThatWorked;
        Check(cut.holdings.front(), {played.holdings.front()}, round);
      }
    }
    if (!Look(possible, round)) return 1;
    fmt::print(
        "{} kills in {} rounds, {} of them at a frame; {} of {} starts worked; {} holdings that no step "
        "had left\n",
        kills, round, killsByFrame, startsThatWorked, starts, failures);
    return failures == 0 ? 0 : 1;
  }

 private:
  // A new island before the shop runs out of what the player does not own yet.
  static constexpr int kRoundsPerIsland = 6;

  fs::path Island() const { return options.folder / "island"; }
  fs::path Copy() const { return options.folder / "copy"; }
  fs::path Log(std::string_view name) const { return options.folder / fmt::format("{}.err", name); }

  // Starts the island once more, without playing.
  bool Look(const std::set<std::string>& possible, int round) {
    const Play look = RunPlay(Arguments(Island(), "look.play", round), Log("look"), std::nullopt);
    ++starts;
    if (look.exitCode != 0 || look.holdings.empty()) {
      Fail("a start did not work", "look");
      return false;
    }
    ++startsThatWorked;
    Check(look.holdings.front(), possible, round);
    return true;
  }

  std::vector<std::string> Arguments(const fs::path& folder, const char* script, int round) const {
    // A day and an hour apart, so that each round finds the shop restocked and the farm ripe.
    const DateTime now = DateTime(2030, 3, 12, 13, 5, 0).AddHours(25.0 * round).AddMinutes(round % 7);
    return {options.drive.string(),
            "--data-dir",
            folder.string(),
            "--scene",
            "Game",
            "--now",
            now.ToString("yyyy-MM-dd HH:mm:ss"),
            "--seed",
            std::to_string(options.seed * 1000 + round),
            (options.scripts / script).string()};
  }

  void Check(const std::string& found, const std::set<std::string>& possible, int round) {
    if (possible.contains(found)) return;
    ++failures;
    // Against the nearest of them, only what differs.
    const auto entries = [](const std::string& holdings) {
      const std::vector<std::string> list = TextTools::Split(holdings, "; ");
      return std::set<std::string>(list.begin(), list.end());
    };
    const std::set<std::string> there = entries(found);
    std::vector<std::string> closest;
    for (const std::string& candidate : possible) {
      std::vector<std::string> differences;
      std::ranges::set_symmetric_difference(there, entries(candidate), std::back_inserter(differences));
      if (closest.empty() || differences.size() < closest.size()) closest = std::move(differences);
    }
    fmt::print(stderr,
               "Round {}: the start found holdings that no step had left; nearest, these differ:\n  {}\n",
               round, fmt::join(closest, "\n  "));
  }

  int Fail(std::string_view what, std::string_view log) const {
    fmt::print(stderr, "After {} kills, {}:\n{}", kills, what, Files::Read(Log(log)).value_or("(no log)\n"));
    return 1;
  }

  Options options;
  std::mt19937 chance;
  int kills = 0, killsByFrame = 0, starts = 0, startsThatWorked = 0, failures = 0;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Kills the game at random moments of play and checks that no start ever loses a step by half.",
               "zukiholm-kill-soak");
  Options options;
  app.add_option("--drive", options.drive, "The scripted game")->required()->check(CLI::ExistingFile);
  app.add_option("--scripts", options.scripts, "The folder with setup.play and round.play")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--kills", options.kills, "How many kills")->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "Chooses the moments and the offers");
  std::string folder;
  app.add_option("--folder", folder, "Where to play; a temporary folder otherwise");
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;
  std::optional<TemporaryFolder> temporary;
  options.folder = folder.empty() ? temporary.emplace().Path() : fs::absolute(folder);
  fs::create_directories(options.folder);
  return Soak(options).Go();
}
