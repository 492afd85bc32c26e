// The real game, in a real window: a script played through it, and a stretch minimised.

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "app/game_run.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/core/scenes.h"
#include "framework/save/save_controller.h"
#include "narrative/scenes/n_scene_manager.h"
#include "platform/files.h"
#include "services/hub/vesk.h"
#include "services/transitions/transition_controller.h"
#include "speed/frame_work.h"
#include "speed/runs.h"

using Quenlow::NarrativeEngine::NSceneManager;
using Quenlow::ReroRarededed::SaveController;

namespace {

struct Frame {
  FrameCost cost;
  // Whether the wipe covered the screen before or after it, or a scene or place was made without one.
  bool covered = false;
  // Once the save that follows the wipe's opening has gone to disk, and before anything covers the screen
  // again.
  bool idle = false;
  int place = 0;
};

// The save waits three seconds after a change, and its commit one more.
constexpr int kSettlingFrames = 5 * 60;

float FadeNow() {
  const auto transitions = Vesk::Transitions();
  return transitions ? transitions->FadeValue() : 0;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

// Reads a script's "# args:" line, as tests/play/run does, for the options that a benchmark script uses.
std::pair<PlatformOptions, std::string> OptionsOf(const std::filesystem::path& script) {
  PlatformOptions options{.viewSize = PixelSize{kWidth, kHeight},
                          .virtualStart = DateTime::Parse("2030-03-10 13:00:00"),
                          .seed = 1,
                          .vsync = false};
  std::string scene;
  std::ifstream file(script);
  std::string line;
  std::getline(file, line);
  if (!line.starts_with("# args:")) return {options, scene};
  const std::vector<std::string> words = SplitWords(line.substr(7));
  for (size_t i = 0; i + 1 < words.size(); i += 2) {
    if (words[i] == "--now") options.virtualStart = DateTime::Parse(words[i + 1]);
    if (words[i] == "--scene") scene = words[i + 1];
    if (words[i] != "--now" && words[i] != "--scene")
      throw std::runtime_error(fmt::format("{}: the benchmark does not know {}", script.string(), words[i]));
  }
  return {options, scene};
}

struct Played {
  std::vector<Frame> frames;
  // The call stacks of the allocations in the frames that were asked for.
  std::map<size_t, std::vector<AllocationStack>> stacks;
};

// Ends a replay once it has passed the frames it was for.
struct Replayed {};

// A seeded run repeats frame for frame, so a second one can gather the allocations of frames that the first
// found slow, at a cost that would have swamped the first's timings.
Played Play(const std::filesystem::path& script, WorkRecord& work, const std::set<size_t>& gather = {}) {
  auto [options, scene] = OptionsOf(script);
  Driver driver(options, scene, true);
  Played played;
  std::vector<Frame>& frames = played.frames;
  FrameMeter meter;
  bool coveredBefore = false, idle = false;
  int settled = 0;
  std::vector<std::string> scenesBefore;
  int placeBefore = 0;
  driver.beforeFrame = [&] {
    coveredBefore = FadeNow() >= 1;
    scenesBefore = Scenes::Loaded();
    placeBefore = NSceneManager::CurrentSceneId();
    // The save that follows a change is the change's work.
    idle = settled > kSettlingFrames && !SaveController::dirty() && FadeNow() == 0;
    work.BeginFrame();
    GatherAllocations(gather.contains(frames.size()));
    TraceAllocations(idle);
    meter.Begin();
  };
  driver.afterFrame = [&] {
    const FrameCost cost = meter.End();
    TraceAllocations(false);
    if (gather.contains(frames.size())) played.stacks[frames.size()] = TakeGatheredAllocations();
    work.EndFrame(driver.line);
    const bool covered = coveredBefore || FadeNow() >= 1 || Scenes::Loaded() != scenesBefore ||
                         NSceneManager::CurrentSceneId() != placeBefore;
    settled = covered ? 0 : settled + 1;
    // A wipe that starts to close answers the script's last line, and is no longer idle.
    frames.push_back({cost, covered, idle && !covered && FadeNow() == 0, NSceneManager::CurrentSceneId()});
    if (!gather.empty() && frames.size() > *gather.rbegin()) throw Replayed{};
  };
  try {
    RunScriptFile(driver, script);
  } catch (const Replayed&) {
  }
  driver.FailOnErrors();
  driver.beforeFrame = driver.afterFrame = nullptr;
  driver.Quit();
  return played;
}

// The heaviest stretch of covered frames, each stretch being one change. Each is noted for whoever profiles
// it.
double WorstChangeSeconds(const std::vector<Frame>& frames) {
  double worst = 0, stretch = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    stretch = frames[i].covered ? stretch + frames[i].cost.OwnSeconds() : 0;
    worst = std::max(worst, stretch);
    if (stretch > 0 && (i + 1 == frames.size() || !frames[i + 1].covered))
      fmt::print(stderr, "  change to place {} by frame {}: {:.1f} ms\n", frames[i].place, i, stretch * 1000);
  }
  return worst;
}

// The slowest few, and those that ZUKI_SPEED_FRAMES names (such as "308,22512"), to compare the same frames
// before and after a change.
std::vector<size_t> Described(const std::vector<Frame>& frames) {
  constexpr size_t kSlowest = 6;
  std::vector<size_t> order;
  for (size_t i = 0; i < frames.size(); ++i)
    if (!frames[i].covered) order.push_back(i);
  const auto slower = [&](size_t a, size_t b) {
    return frames[a].cost.OwnSeconds() > frames[b].cost.OwnSeconds();
  };
  const size_t count = std::min(kSlowest, order.size());
  std::ranges::partial_sort(order, order.begin() + static_cast<ptrdiff_t>(count), slower);
  order.resize(count);
  const char* given = std::getenv("ZUKI_SPEED_FRAMES");
  std::string named = given ? given : "";
  std::ranges::replace(named, ',', ' ');
  for (const std::string& word : SplitWords(named))
    if (const size_t at = std::stoul(word); at < frames.size() && std::ranges::find(order, at) == order.end())
      order.push_back(at);
  return order;
}

// Whether a page was still on its way depends on the machine's speed, which the rest does not.
std::vector<std::string> Repeatable(std::vector<std::string> work) {
  std::erase_if(work, [](const std::string& note) { return note.starts_with("wait for "); });
  return work;
}

// The slowest few, each with what the game did in it and where its allocations came from, so that they can
// be read without a profiler.
void NoteSlowest(const std::filesystem::path& script, const Played& played, const WorkRecord& work) {
  const std::vector<size_t> slowest = Described(played.frames);
  WorkRecord again;
  const Played replay = Play(script, again, {slowest.begin(), slowest.end()});
  constexpr size_t kMostWork = 12, kMostSites = 6;
  for (const size_t at : slowest) {
    const Frame& frame = played.frames[at];
    fmt::print(stderr,
               "  frame {} in place {}: {:.2f} ms ({:.2f} on the processor), {} allocations, during {}\n", at,
               frame.place, frame.cost.OwnSeconds() * 1000, frame.cost.threadSeconds * 1000,
               frame.cost.allocations, work.Line(at));
    const std::vector<std::string> done = work.Work(at);
    for (size_t i = 0; i < std::min(done.size(), kMostWork); ++i) fmt::print(stderr, "    {}\n", done[i]);
    if (done.size() > kMostWork) fmt::print(stderr, "    and {} more\n", done.size() - kMostWork);
    const auto stacks = replay.stacks.find(at);
    if (stacks == replay.stacks.end() || Repeatable(again.Work(at)) != Repeatable(done) ||
        again.Line(at) != work.Line(at)) {
      fmt::print(stderr, "    (the replay did other work here, so its allocations are not this frame's)\n");
      continue;
    }
    for (const auto& [count, site] : AllocationSites(stacks->second, kMostSites))
      fmt::print(stderr, "    {:6} allocations in {}\n", count, site);
  }
}

void ReportOtherFrames(const std::vector<Frame>& frames) {
  std::vector<double> own;
  for (const Frame& frame : frames)
    if (!frame.covered) own.push_back(frame.cost.OwnSeconds() * 1000);
  Report("frames", static_cast<double>(own.size()));
  Report("worst_ms", Percentile(own, 1));
  Report("p99_ms", Percentile(own, 0.99));
}

struct Place {
  int frames = 0;
  double ownSeconds = 0, seconds = 0;
  int64_t allocations = 0, mostDrawCalls = 0;
};

std::map<int, Place> IdlePlaces(const std::vector<Frame>& frames) {
  std::map<int, Place> places;
  for (const Frame& frame : frames) {
    if (!frame.idle || frame.place == 0) continue;
    Place& place = places[frame.place];
    ++place.frames;
    place.ownSeconds += frame.cost.OwnSeconds();
    place.seconds += frame.cost.seconds;
    place.allocations += frame.cost.allocations;
    place.mostDrawCalls = std::max(place.mostDrawCalls, frame.cost.drawCalls);
  }
  return places;
}

void ReportBusiest(const std::vector<Frame>& frames) {
  const std::map<int, Place> places = IdlePlaces(frames);
  if (places.empty()) throw std::runtime_error("No place was idle long enough to measure");
  const auto ownMs = [](const Place& place) { return place.ownSeconds * 1000 / place.frames; };
  for (const auto& [id, place] : places) {
    Report(fmt::format("place{}_own_ms", id), ownMs(place));
    Report(fmt::format("place{}_fps", id), place.frames / place.seconds);
    Report(fmt::format("place{}_allocations", id), static_cast<double>(place.allocations));
    Report(fmt::format("place{}_frames", id), place.frames);
    Report(fmt::format("place{}_draw_calls", id), static_cast<double>(place.mostDrawCalls));
  }
  const auto busiest = std::ranges::max_element(
      places, [&](const auto& a, const auto& b) { return ownMs(a.second) < ownMs(b.second); });
  Report("busiest", busiest->first);
}

}  // namespace

void RunPlay(const std::filesystem::path& script, bool busiest) {
  WorkRecord work;
  const Played played = Play(script, work);
  const std::vector<Frame>& frames = played.frames;
  Report("peak_mb", PeakMegabytes());
  Report("change_ms", WorstChangeSeconds(frames) * 1000);
  ReportOtherFrames(frames);
  if (busiest) ReportBusiest(frames);
  NoteSlowest(script, played, work);
}

// Minimised as a player would leave it, after the game has settled; the sound thread counts as well.
void RunMinimised() {
  constexpr double kSettle = 3, kStretch = 5;
  const TemporaryFolder data;
  GameRun run({.dataFolder = data.Path(), .viewSize = PixelSize{kWidth, kHeight}}, "");
  double cpu = 0;
  std::thread watcher([&] {
    const auto sleep = [](double seconds) {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    };
    sleep(kSettle);
    SDL_Event minimise{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&minimise);
    sleep(1);
    const double before = CpuSeconds();
    sleep(kStretch);
    cpu = CpuSeconds() - before;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  run.Play();
  watcher.join();
  Report("core_percent", cpu / kStretch * 100);
}
