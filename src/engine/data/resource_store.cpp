/*
 * Finds resource documents, makes their objects, and fills them later from a queue of tasks. Begin
 * enters an object in `loaded` and queues its reading; ReadUnread works through the queue, and
 * loads asked for by a task add to it. Once the queue is empty, RunHooks runs the after-load and
 * check hooks. Load does all this in one call, while ReadSome spreads it over many, and both share
 * the same queue.
 */
#include "engine/data/resource_store.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/guard.h"
#include "engine/core/work_notes.h"
#include "engine/data/describe.h"
#include "engine/data/document_reader.h"
#include "engine/data/template_reader.h"
#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

// Each object read costs one; a share of them takes about a millisecond on this kind of machine.
constexpr int kStepShare = 250;

// A leading slash would make the joined path ignore the folder, and ".." could climb out of it.
// The test also refuses names that merely contain two dots, such as "a..b".
bool IsSafePath(std::string_view path) { return !path.starts_with('/') && path.find("..") == path.npos; }

}  // namespace

// Defined here because the header only declares DocumentReader, and destroying its unique_ptr
// needs the full class.
ResourceStore::ResourceStore() = default;
ResourceStore::~ResourceStore() = default;

Object* ResourceStore::Load(std::string_view wanted) {
  // One read whole before this is a lookup, which leaves a held load to its share a frame.
  const bool whole = loaded.contains(wanted) && !begun.contains(wanted);
  // A task that is running must not start the queue again, so a nested Load only begins its
  // resource and returns an object whose fields may still be unread.
  if (!reading && !unread.empty() && !whole) Complete();
  if (const auto found = loaded.find(wanted); found != loaded.end()) return found->second.get();
  WorkNotes::Note("read", wanted);
  const std::string path(wanted);
  const auto document = FindDocument(path);
  if (!document) return nullptr;
  Object* object = Begin(path, document);
  if (!reading) Complete();
  return object;
}

// The first call only makes the objects and returns false; later calls read up to 250 each. The
// queue is shared, so a share may go to another path's objects, and the answer stays false until
// all of it is read.
bool ResourceStore::ReadSome(std::string_view wanted) {
  if (reading) return Load(wanted), true;
  if (!loaded.contains(wanted)) {
    WorkNotes::Note("read", wanted);
    const std::string path(wanted);
    const auto document = FindDocument(path);
    if (!document) return true;
    Begin(path, document);
    return false;
  }
  if (unread.empty()) return true;
  WorkNotes::Note("read a share of", wanted);
  ReadUnread(kStepShare);
  if (!unread.empty()) return false;
  WorkNotes::Note("finish reading", wanted);
  RunHooks();
  return true;
}

std::vector<std::string> ResourceStore::List(std::string_view under) const {
  std::string prefix(under);
  // The added slash keeps "Stores" from matching "StoresOld/Trading".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::set<std::string> paths;
  // The set sorts the paths and lists one only once when a provided document replaces a file.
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

std::shared_ptr<const Json> ResourceStore::FindDocument(const std::string& path) {
  if (const auto found = provided.find(path); found != provided.end()) return found->second;
  if (folder.empty() || !IsSafePath(path)) return nullptr;
  std::optional<std::shared_ptr<const Json>> document;
  if (ahead) document = ahead->Take(path);
  // Nothing from Take means that it has no answer for this path, so the file is read now. A null
  // document inside the answer does count as an answer.
  if (!document) {
    WorkNotes::Note("parse", path);
    document = DocumentReader::Read(folder / (path + ".json"));
  }
  if (!*document || !(*document)->is_discarded()) return *document;
  Log::Error("The resource {} is damaged", path);
  return nullptr;
}

DocumentReader& ResourceStore::Ahead() {
  if (!ahead) ahead = std::make_unique<DocumentReader>(folder);
  // Read once. A line "A B C" is kept as "A" with the rest " B C", and a missing file leaves an
  // empty list that is not tried again.
  if (!aheadLists) {
    aheadLists.emplace();
    std::ifstream lines(folder / "read_ahead.txt");
    for (std::string path, rest; lines >> path && std::getline(lines, rest);) (*aheadLists)[path] = rest;
  }
  return *ahead;
}

void ResourceStore::Prefetch(const std::string& path) {
  if (folder.empty() || !IsSafePath(path)) return;
  DocumentReader& reader = Ahead();
  std::vector<std::string> paths{path};
  // Only the asked path's own list is used; the lists of the paths in it are not followed.
  if (const auto list = aheadLists->find(path); list != aheadLists->end()) {
    std::istringstream words(list->second);
    for (std::string word; words >> word;) paths.push_back(std::move(word));
  }
  for (const std::string& wanted : paths)
    if (!loaded.contains(wanted) && !provided.contains(wanted) && IsSafePath(wanted)) reader.Ask(wanted);
}

Object* ResourceStore::Begin(const std::string& path, const std::shared_ptr<const Json>& document) {
  begun.insert(path);
  Reader reader(Reader::Mode::Authored, path);
  if (!document->contains("record")) {
    // The task shares ownership of the tree, since a std::function has to be copyable. The nodes
    // are entered in `loaded` before any component is read, so a reference back to this path finds
    // them instead of loading it again.
    auto tree = std::make_shared<TemplateReader>(path, document);
    unread.emplace_back([tree](int& budget) { return tree->ReadComponents(budget); });
    return (loaded[path] = tree->BuildNodes()).get();
  }

  const Json& className = (*document)["record"];
  std::string name;
  reader.Read(className, name);
  auto* record = static_cast<Record*>(CreateObject(className, name, Wanted::Of<Record>(), reader));
  // A null is stored too, so a record whose class cannot be made is reported on its first load and
  // then simply found as null.
  loaded[path].reset(record);
  if (!record) return nullptr;
  record->path = path;
  // The captured document keeps the JSON alive for as long as the task exists, which is until the
  // hooks have run.
  unread.emplace_back([reader, document, record](int& budget) mutable {
    reader.ReadObject(*document, *record);
    --budget;
    return true;
  });
  return record;
}

void ResourceStore::ReadUnread(int budget) {
  reading = true;
  while (!unread.empty() && budget > 0) {
    Task task = std::move(unread.front());
    unread.pop_front();
    // If the task throws and Guarded absorbs it, this stays true, so the task is set aside as done
    // instead of being retried for ever. One that merely ran out of budget returns to the front
    // and goes on first next time.
    bool whole = true;
    Guarded("loading a resource", nullptr, [&] { whole = task(budget); });
    if (whole)
      read.push_back(std::move(task));
    else
      unread.push_front(std::move(task));
  }
  reading = false;
}

void ResourceStore::Complete() {
  ReadUnread(std::numeric_limits<int>::max());
  RunHooks();
}

void ResourceStore::RunHooks() {
  begun.clear();
  // Not used below, but it must live to the end of the function: these tasks own the documents
  // that the places point into. Both lists are emptied first, so a hook that loads something
  // starts fresh ones.
  const auto documents = std::exchange(read, {});
  const auto finished = std::exchange(awaitingHooks, {});
  for (const auto& [ref, place] : finished)
    if (Object* object = ref.Find())
      Guarded("loading", object, [&] { object->FindType()->RunAfterLoad(dynamic_cast<void*>(object)); });
  // Checks wait until every after-load hook has run, so they see finished objects. An object that
  // no longer exists is skipped in both rounds.
  if (check)
    for (const auto& [ref, place] : finished) {
      Checker checker(*check, place);
      if (Object* object = ref.Find())
        Guarded("checking", object,
                [&] { object->FindType()->RunChecks(dynamic_cast<void*>(object), checker); });
    }
}
