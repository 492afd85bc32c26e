/*
 * Runs a real engine inside each test and judges its log afterwards. Resources are given as YAML,
 * expanded like cooked ones and put into the running store, from which nodes are spawned. Time
 * moves only through Frames, which everything that waits goes through. Provided resources are
 * remembered so that a restart can supply them again.
 */
#include "support/engine_test.h"

#include <nlohmann/json.hpp>

#include "cook/documents.h"
#include "cook/yaml.h"
#include "engine/core/world.h"
#include "engine/data/copier.h"
#include "engine/data/resource_store.h"
#include "engine/data/resources.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "platform/settings.h"

namespace {

// Looks up a document that provided YAML extends. The running store comes first, so a resource
// provided earlier wins over the cached base on disk.
std::optional<SourceValue> FindCooked(const std::string& path) {
  if (const auto json = RunState<ResourceStore>().FindDocument(path))
    return SourceValue::From(*json, Origin(path));
  const auto text =
      Files::Read(Files::ResourceFolder().parent_path() / "cook-cache/bases" / (path + ".json"));
  if (!text) return std::nullopt;
  return SourceValue::From(Json::parse(*text), Origin(path));
}

}  // namespace

EngineTest::EngineTest() {
  // Listening starts before Boot, so errors logged while booting count too.
  Log::SetListener([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  Boot();
}

EngineTest::~EngineTest() {
  engine.reset();
  // The engine and run state end while the listener is still set, so errors during shutdown are
  // judged as well.
  EndRunState();
  Log::SetListener(nullptr);

  // Expected texts are checked before any line is erased, then join the allowed ones. Whatever
  // error is left fails the test.
  for (const std::string& text : expectedErrors) {
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(text)));
    allowedErrors.push_back(text);
  }
  for (const std::string& text : allowedErrors)
    std::erase_if(errors, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Boot() {
  EndRunState();
  Settings::LoadDefaults(Files::ResourceFolder());
  engine.emplace();
  // Provide appends to `provided`, so the loop runs over a list moved out of it. Order is kept
  // because a resource may extend an earlier one.
  for (const auto& [path, yaml] : std::exchange(provided, {})) Provide(path, yaml);
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    Clock::Advance(1.0 / 60);
    Http::Poll();
    engine->Frame(1.0 / 60);
  }
}

// Rounds to whole frames: 1.1 seconds is 66 frames.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

void EngineTest::Notice(InputEvent::Kind kind) {
  InputQueue::Push({.kind = kind});
  Frames();
}

int EngineTest::ErrorsHolding(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      errors, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void EngineTest::Restart() {
  engine.reset();
  const DateTime now = Clock::Now();
  std::vector<std::pair<std::string, PreferenceValue>> stored;
  // Copied after the engine has quit and before Boot ends the run state. The values return only
  // after Boot, so the engine is constructed without them.
  for (const std::string& key : Preferences::Keys()) stored.emplace_back(key, *Preferences::Find(key));
  Boot();
  Clock::Set(now);
  for (const auto& [key, value] : stored) Preferences::Set(key, value);
}

void EngineTest::Provide(const std::string& path, const std::string& yaml) {
  provided.emplace_back(path, yaml);
  Problems problems;
  Documents documents;
  AddDocuments(documents, path, ParseYaml(yaml, Origin(path), problems), problems);
  ExpandDocuments(documents, problems, FindCooked);
  // Mistakes in the YAML become logged errors, and so fail the test unless announced.
  for (const std::string& line : problems.Lines()) Log::Error("{}", line);
  for (const auto& [name, document] : documents)
    RunState<ResourceStore>().Provide(name, std::make_shared<Json>(document.ToJson()));
}

Node& EngineTest::Spawn(const std::string& yaml, Node* parent) {
  // The counter is not reset by Restart, so a new template never replaces one that is provided
  // again.
  const std::string path = fmt::format("Spawned/{}/Root", ++spawned);
  Provide(path, yaml);
  return World::Place(CopyTree(*Template<>(path)), parent);
}
