// Choosing a cast from 300 activities should take under 2 ms.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "benchmarks.h"
#include "engine/data/resource_store.h"
#include "narrative/records/n_scene_data.h"
#include "narrative/selection/hourly_draw.h"
#include "narrative/selection/n_activities_filter.h"
#include "platform/run_state.h"

using namespace Quenlow::NarrativeEngine;

namespace {

// Activity takes character numbers modulo this and SceneWith provides a record for each, so both
// must use the same count.
constexpr int kCharacters = 22;

// Stores a copy of the document, so callers may pass temporaries.
void Provide(const std::string& path, const Json& document) {
  RunState<ResourceStore>().Provide(path, std::make_shared<Json>(document));
}

std::string PathOf(int number) { return fmt::format("Activities/{}", number); }

// All are unlocked, which is the most work. Half show a character, and most have some rule.
Json Activity(int number) {
  // The rules overlap by divisibility: 60 gets a probability, a variable and a month, while 7
  // keeps only the time interval.
  Json rules = {{"timeInterval", "0-23"}};
  if (number % 3 == 0) rules.update({{"alwaysShow", false}, {"showProbability", 60}});
  if (number % 4 == 0) rules["requiredSMVariables"] = "System/Level >= 0";
  if (number % 5 == 0) rules["dateModifier"] = {{"month", "1-12"}};
  // The path named is that of a lower number, which the scene also has: 29 requires 27, and 39
  // excludes 37.
  if (number % 20 == 9) rules["requiredActivities"] = PathOf(number - 2);
  if (number % 20 == 19) rules["excludedActivities"] = PathOf(number - 2);
  Json record = {{"record", "NBasicActivityData"},
                 {"id", 1000 + number},
                 {"dataName", "SomebodyIdles"},
                 {"exclusions", rules}};
  // Number 46 gives 23 % 22, so Islander1. With 300 activities, 150 show a character, which leaves
  // six or seven for each of the 22.
  if (number % 2 == 0)
    record.update({{"record", "NCharacterActivityData"},
                   {"characters", fmt::format("Islander{}", number / 2 % kCharacters)}});
  return record;
}

NSceneData& SceneWith(int count) {
  // The sizes share the same paths, so the last size's state is ended before new records are
  // provided.
  EndRunState();
  // The default of 3 meets the System/Level >= 0 that every fourth activity requires.
  const Json level = {{"idVariable", "abcdef00-0000-4000-8000-000000000001"},
                      {"nameCollection", "System"},
                      {"nameVariable", "Level"},
                      {"defaultValue", "3"}};
  Provide("SaveManager/CollectionsNew",
          {{"record", "SaveController"}, {"Collections", "System"}, {"Variables", level}});
  Provide("TimeConfig/TimeConfig", {{"record", "TimeConfiguration"}});
  for (int i = 0; i < kCharacters; ++i)
    Provide(fmt::format("SkeinCharacters/Islander{}", i), {{"VeskCharacter", nullptr}});
  Json paths = Json::array();
  for (int i = 0; i < count; ++i) {
    Provide(PathOf(i), Activity(i));
    paths.push_back(PathOf(i));
  }
  Provide("Scene", {{"record", "NSceneData"}, {"id", 1}, {"activities", paths}});
  Provide("ActivityDatabase/ActivityDatabase", {{"record", "NActivityDatabase"}, {"scenes", "Scene"}});
  // Loaded last, once the records that the scene names are in place.
  return *Resources::Load<NSceneData>("Scene");
}

void SelectCast(benchmark::State& state) {
  // The scene is built once for each size, outside the timing.
  NSceneData& scene = SceneWith(static_cast<int>(state.range()));
  for ([[maybe_unused]] auto _ : state) {
    // Within the loop, so the figure includes the cost of starting the draw.
    HourlyDraw::Initialize();
    // Using the size keeps the selection from being optimised away, and reports the cast of the
    // last pass.
    state.counters["cast"] =
        static_cast<double>(NActivitiesFilter(scene, {}, true).AutomaticFilter(false)->size());
  }
}
BENCHMARK(SelectCast)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int count, char** arguments) {
  return RunBenchmarks(count, arguments, "selection-bench",
                       "Times choosing the hour's cast from 300, 1,000 and 3,000 activities; 300 should take "
                       "under 2 ms.");
}
