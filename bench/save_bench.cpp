// A typed read should stay under 100 ns and allocate nothing; writing 2,000 variables, under 3 ms of the
// main thread.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "benchmarks.h"
#include "engine/data/resource_store.h"
#include "framework/save/persistent_variable.h"
#include "framework/save/save_controller.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/run_state.h"

namespace {

constexpr int kVariables = 2000;
// Raised by the operator new at the end of the file. Array allocations count too, since the
// default new[] calls the plain form.
size_t allocations = 0;

// The padding keeps the id's last group at twelve digits: 1234 ends it as 000000001234.
std::string IdOf(int number) { return fmt::format("abcdef00-0000-4000-8000-{:012}", number); }
std::string NameOf(int number) { return fmt::format("Items_{}_Souvenir", number); }

// Every tenth variable is a date, and every hundredth but one a record.
void StartWithFullSave() {
  EndRunState();
  Json variables = Json::array();
  for (int i = 0; i < kVariables; ++i) {
    // Multiples of ten end in 0 and records in 99, so no variable is both. The 2,000 hold 200
    // dates, 20 records and 1,780 integers. The benchmarks below rely on this: 1230 must be a date
    // and 1234 an integer.
    const bool isDate = i % 10 == 0, isRecord = i % 100 == 99;
    const std::string record = R"({"ids":[1001,1002,1003,1004,1005],"seen":"2030-03-10 13:00:00.0000000"})";
    variables.push_back(
        {{"idVariable", IdOf(i)},
         {"nameCollection", "Items"},
         {"nameVariable", NameOf(i)},
         {"idType", isDate ? "DateTime" : (isRecord ? "Null" : "Int")},
         {"defaultValue", isDate ? DateTime::Max().ToString() : (isRecord ? record : "1234")}});
  }
  const Json record = {{"record", "SaveController"}, {"Collections", {"Items"}}, {"Variables", variables}};
  RunState<ResourceStore>().Provide(std::string(SaveController::kPath), std::make_shared<Json>(record));
  for (VariableBase& variable : SaveManager::SaveScritableFile().Variables)
    variable.SetValueText(variable.DefaultValue());
}

// Times one read a pass. The counter reported is the sum over all passes and not an average, so
// even a single allocation in one pass shows as more than zero.
void MeasureRead(benchmark::State& state, const auto& read) {
  StartWithFullSave();
  // One read before the loop keeps any work that only a first read does out of the time and the
  // count.
  read();
  size_t allocated = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Taking the difference around the read alone leaves out whatever the loop itself or the setup
    // allocates.
    const size_t before = allocations;
    benchmark::DoNotOptimize(read());
    allocated += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
}

void ReadIntByHandle(benchmark::State& state) {
  const PersistentVariable<int> handle(IdOf(1234), "Items", NameOf(1234));
  MeasureRead(state, [&] { return handle.Value(); });
}
BENCHMARK(ReadIntByHandle);

void ReadDateByName(benchmark::State& state) {
  MeasureRead(state,
              [] { return SaveManager::GetPersistentVariable<DateTime>("Items", "Items_1230_Souvenir"); });
}
BENCHMARK(ReadDateByName);

void WriteWholeSave(benchmark::State& state) {
  StartWithFullSave();
  int count = 0;
  for ([[maybe_unused]] auto _ : state) {
    // The rising count gives each pass a value unlike the last one's, so there is a change to
    // serialize.
    SaveManager::SetPersistentVariable("Items", "Items_1234_Souvenir", ++count);
    SaveManager::Serialize();
  }
}
BENCHMARK(WriteWholeSave)->Unit(benchmark::kMillisecond);

// As on pause: the main thread waits until the file is on disk. Its own share is the CPU column.
void WriteWholeSaveToDisk(benchmark::State& state) {
  const TemporaryFolder folder;
  StartWithFullSave();
  Preferences::Open(folder.Path());
  int count = 0;
  for ([[maybe_unused]] auto _ : state) {
    SaveManager::SetPersistentVariable("Items", "Items_1234_Souvenir", ++count);
    SaveManager::Serialize();
    if (!Preferences::CommitNow()) state.SkipWithError("The preferences could not be written");
  }
  // The run state ends while the folder still exists, as the folder's destructor runs only on
  // return.
  EndRunState();
}
BENCHMARK(WriteWholeSaveToDisk)->Unit(benchmark::kMillisecond);

}  // namespace

// Replaces the allocation function for the whole program, so allocations inside libraries linked
// into it are counted as well. Callers of new do not check for null, hence the throw.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
// The memory came from malloc, so both this and the sized form below must give it back with free.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int main(int count, char** arguments) {
  return RunBenchmarks(count, arguments, "save-bench",
                       "Times a typed read of a saved variable, which should stay under 100 ns and allocate "
                       "nothing, and writing 2,000 variables, under 3 ms of the main thread.");
}
