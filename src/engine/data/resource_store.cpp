#include "engine/data/resource_store.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/guard.h"
#include "engine/core/work_notes.h"
#include "engine/data/describe.h"
#include "engine/data/template_reader.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

std::shared_ptr<const Json> ReadFile(const fs::path& file) {
  std::ifstream stream(file);
  if (!stream) return nullptr;
  return std::make_shared<const Json>(Json::parse(stream, nullptr, false));
}

}  // namespace

Object* ResourceStore::Load(std::string_view wanted) {
  if (const auto found = loaded.find(wanted); found != loaded.end()) return found->second.get();
  WorkNotes::Note("read", wanted);
  const std::string path(wanted);
  const auto document = FindDocument(path);
  if (!document) return nullptr;
  Object* object = Begin(path, document);
  if (!reading) Complete();
  return object;
}

std::vector<std::string> ResourceStore::List(std::string_view under) const {
  std::string prefix(under);
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::set<std::string> paths;
  for (const auto& [path, document] : provided)
    if (path.starts_with(prefix)) paths.insert(path);
  if (!folder.empty() && fs::is_directory(folder / prefix))
    for (const auto& file : fs::recursive_directory_iterator(folder / prefix))
      if (file.path().extension() == ".json")
        paths.insert(file.path().lexically_relative(folder).replace_extension());
  return {paths.begin(), paths.end()};
}

void ResourceStore::Provide(std::string path, std::shared_ptr<const Json> document) {
  provided[std::move(path)] = std::move(document);
}

void ResourceStore::WhenLoaded(Object& object, Place place) {
  awaitingHooks.emplace_back(&object, std::move(place));
}

std::shared_ptr<const Json> ResourceStore::FindDocument(const std::string& path) const {
  if (const auto found = provided.find(path); found != provided.end()) return found->second;
  if (folder.empty() || path.starts_with('/') || path.find("..") != std::string::npos) return nullptr;
  std::shared_ptr<const Json> document;
  if (const auto found = fetching.find(path); found != fetching.end()) {
    document = found->second.get();
    fetching.erase(found);
  } else {
    document = ReadFile(folder / (path + ".json"));
  }
  if (!document || !document->is_discarded()) return document;
  Log::Error("The resource {} is damaged", path);
  return nullptr;
}

void ResourceStore::Prefetch(const std::string& path) {
  if (loaded.contains(path) || provided.contains(path) || fetching.contains(path)) return;
  if (folder.empty() || path.starts_with('/') || path.find("..") != std::string::npos) return;
  fetching.emplace(path, std::async(std::launch::async, ReadFile, folder / (path + ".json")));
}

Object* ResourceStore::Begin(const std::string& path, const std::shared_ptr<const Json>& document) {
  Reader reader(Reader::Mode::Authored, path);
  if (!document->contains("record")) {
    auto tree = std::make_shared<TemplateReader>(path, document);
    unread.emplace_back([tree] { tree->ReadComponents(); });
    return (loaded[path] = tree->BuildNodes()).get();
  }

  const Json& className = (*document)["record"];
  std::string name;
  reader.Read(className, name);
  auto* record = static_cast<Record*>(CreateObject(className, name, Wanted::Of<Record>(), reader));
  loaded[path].reset(record);
  if (!record) return nullptr;
  record->path = path;
  unread.emplace_back([reader, document, record]() mutable { reader.ReadObject(*document, *record); });
  return record;
}

void ResourceStore::Complete() {
  // The finished tasks keep their documents alive for the hooks.
  std::vector<std::function<void()>> done;
  reading = true;
  while (!unread.empty()) {
    done.push_back(std::move(unread.front()));
    unread.pop_front();
    Guarded("loading a resource", nullptr, done.back());
  }
  reading = false;

  const auto finished = std::exchange(awaitingHooks, {});
  for (const auto& [ref, place] : finished)
    if (Object* object = ref.Find())
      Guarded("loading", object, [&] { object->FindType()->RunAfterLoad(dynamic_cast<void*>(object)); });
  if (!check) return;
  for (const auto& [ref, place] : finished) {
    Checker checker(*check, place);
    if (Object* object = ref.Find())
      Guarded("checking", object,
              [&] { object->FindType()->RunChecks(dynamic_cast<void*>(object), checker); });
  }
}
