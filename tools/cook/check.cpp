/*
 * Loads every source document through the resource store and reports what goes wrong at the place
 * where it was written. SourceCheck hooks itself into the store and the log, provides all
 * documents, then loads them one by one. Names declared and expected meanwhile gather in the
 * sources and are compared at the end. A map from JSON values to their origins, built before
 * loading, links a report to its file.
 */
#include "cook/check.h"

#include <unordered_map>

#include "cook/gifts.h"
#include "cook/sources.h"
#include "engine/core/node.h"
#include "engine/data/resource_store.h"
#include "platform/log.h"
#include "platform/run_state.h"

namespace {

// Listens to the store for as long as it lives, and leads each report back to the line that caused it.
class SourceCheck : public ResourceCheck {
 public:
  explicit SourceCheck(Sources& sources) : sources(sources) {
    store.check = this;
    Log::SetListener([this](LogLevel level, std::string_view line) {
      // An error in the log says nothing of its source, so it is put on the document being loaded
      // at the time.
      if (level == LogLevel::Error) Problem({loading}, std::string(line));
    });
  }

  // Both hooks point at this object, so they must be gone before it is.
  ~SourceCheck() override {
    Log::SetListener(nullptr);
    store.check = nullptr;
  }

  void LoadAll() {
    // Everything is provided and declared before the first load, so a document may name one that
    // comes later in the map.
    for (const auto& [path, document] : sources.documents) {
      const auto json = std::make_shared<const Json>(document.ToJson());
      NoteOrigins(*json, document);
      store.Provide(path, json);
      Declare("resource", path);
    }
    for (const auto& [path, document] : sources.documents) {
      loading = path;
      // Caught for each document, so that one failure does not hide those of the rest.
      try {
        RefuseSceneRootComponents(path, store.Load(path));
      } catch (const std::exception& error) {
        Problem({path}, error.what());
      }
    }
  }

  void Problem(const Place& place, const std::string& message) override {
    const Origin origin = OriginOf(place);
    // When the value was written in another file than the document's own, the message also names
    // the document that took it over.
    const bool inherited = origin.file != OriginOf({place.document}).file;
    sources.problems.Add(origin, message, inherited ? "as part of " + place.document : "");
  }

  void Declare(std::string_view category, std::string_view name) override {
    sources.names.Declare(category, name);
  }

  void Expect(const Place& place, std::string_view category, std::string_view name) override {
    sources.names.Expect(OriginOf(place), category, name);
  }

 private:
  void RefuseSceneRootComponents(const std::string& path, const Object* loaded) {
    // The cast gives null for a failed load as well as for anything that is not a node, and both
    // are passed over.
    const auto* root = dynamic_cast<const Node*>(loaded);
    if (path.starts_with("Scenes/") && root && !root->Components().empty())
      Problem({path}, "a scene keeps only its root's children, so its components must be on one of those");
  }

  // Walks the JSON and its source in step, so both must hold the same children in the same order.
  // The keys are addresses: a copy of the tree would not be found, and its reports would fall back
  // to the document.
  void NoteOrigins(const Json& json, const SourceValue& value) {
    origins[&json] = &value.origin;
    auto part = json.begin();
    for (const SourceValue& item : value.items) NoteOrigins(*part++, item);
  }

  // A value that a reader made up for itself is blamed on its document as a whole.
  Origin OriginOf(const Place& place) const {
    if (const auto found = origins.find(place.value); found != origins.end()) return *found->second;
    const auto document = sources.documents.find(place.document);
    return document != sources.documents.end() ? document->second.origin : Origin(place.document);
  }

  Sources& sources;
  ResourceStore& store = RunState<ResourceStore>();
  std::unordered_map<const Json*, const Origin*> origins;
  std::string loading;
};

}  // namespace

void CheckResources(Sources& sources) {
  // The checker is a temporary, so its hooks are released before the next line runs.
  SourceCheck(sources).LoadAll();
  RefuseUngiven(sources);
  // Comes after the loading, which is what fills in the names through Declare and Expect.
  sources.names.Compare(sources.problems);
}
