#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/resource_check.h"

class DocumentReader;

// Owns the run's records and templates; game code reaches it through Resources. A resource is the JSON
// document `<folder>/<path>.json`: a record when it has the member "record", which names its class, and else
// a template.
class ResourceStore {
 public:
  ResourceStore();
  ~ResourceStore();

  Object* Load(std::string_view path);
  // For a load that is held: reads a share of the resource each call, and says whether nothing is left to
  // read (it is whole, or missing). The share is a count of objects, so the same calls always read the same.
  // A Load in between reads whatever is left first.
  bool ReadSome(std::string_view path);
  std::vector<std::string> List(std::string_view under) const;
  // As provided or as on disk; null if neither.
  std::shared_ptr<const Json> FindDocument(const std::string& path);
  // Starts reading a document on a thread, for a load that will soon want it, and with it whatever the cooked
  // list read_ahead.txt gives for it. That load waits for the reading, so it finds the same as without.
  void Prefetch(const std::string& path);

  // A document that is not on disk, or that replaces the one there. It must come before the path's first
  // load.
  void Provide(std::string path, std::shared_ptr<const Json> document);
  // Books an object's hooks for when everything that the present load refers to has been read.
  void WhenLoaded(Object& object, Place place);

  // Empty for none.
  std::filesystem::path folder;
  // Set by the cook.
  ResourceCheck* check = nullptr;

 private:
  // Reads at most `budget` objects of the resource, taking one off for each, and says whether it read to
  // the end.
  using Task = std::function<bool(int& budget)>;

  Object* Begin(const std::string& path, const std::shared_ptr<const Json>& document);
  void ReadUnread(int budget);
  void Complete();
  void RunHooks();
  DocumentReader& Ahead();

  std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded;
  std::map<std::string, std::shared_ptr<const Json>> provided;
  std::unique_ptr<DocumentReader> ahead;
  // By path, the rest of its line of read_ahead.txt, once read.
  std::optional<std::map<std::string, std::string, std::less<>>> aheadLists;
  // Objects are made first and read afterwards, which is what lets references go in circles.
  std::deque<Task> unread;
  // Keep their documents alive for the hooks.
  std::vector<Task> read;
  std::vector<std::pair<ObjectRef, Place>> awaitingHooks;
  // Since the hooks last ran: what is not yet whole.
  std::set<std::string, std::less<>> begun;
  bool reading = false;
};
