#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/resource_check.h"

// Owns the run's records and templates; game code reaches it through Resources. A resource is the JSON
// document
// `<folder>/<path>.json`: a record when it has the member "record", which names its class, and else a
// template.
class ResourceStore {
 public:
  Object* Load(std::string_view path);
  std::vector<std::string> List(std::string_view under) const;
  // As provided or as on disk; null if neither.
  std::shared_ptr<const Json> FindDocument(const std::string& path) const;
  // Starts reading a document from disk on a thread of its own, for a load that will soon want it. That load
  // waits for the reading, so it finds the same as without.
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
  Object* Begin(const std::string& path, const std::shared_ptr<const Json>& document);
  void Complete();

  std::map<std::string, std::unique_ptr<Object>, std::less<>> loaded;
  std::map<std::string, std::shared_ptr<const Json>> provided;
  // Null for a missing file; discarded for a damaged one.
  mutable std::map<std::string, std::future<std::shared_ptr<const Json>>> fetching;
  // Objects are made first and read afterwards, which is what lets references go in circles.
  std::deque<std::function<void()>> unread;
  std::vector<std::pair<ObjectRef, Place>> awaitingHooks;
  bool reading = false;
};
