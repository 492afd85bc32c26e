/*
 * Indexes the variable definitions once they are loaded, keeps the values set during the run and
 * decides when these are written. SetVariableValue stores a text and tells PendingWrite, which
 * holds back preference commits and starts a timer; the timer queues SaveManager::Serialize for
 * the main thread, and that calls StopSaveTimer to end the wait. Both value and variable lookups
 * go from a GUID to a position in a vector, so vector and index must change together.
 */
#include "framework/save/save_controller.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "framework/time/main_thread_queue.h"
#include "platform/preferences.h"
#include "platform/run_state.h"
#include "platform/timer.h"

namespace Quenlow::ReroRarededed {

REGISTER_TYPE(SaveController);

namespace {

// Decides when the values are written. Shop slots and tap records go straight to the preferences, so these
// are kept off the disk until the values that belong with them are there too.
class PendingWrite {
 public:
  PendingWrite() { Application::OnLeaving().Add(this, &PendingWrite::OnLeaving); }

  bool IsDirty() const { return hold.IsHeld(); }

  void NoteChange() {
    // Scenes are taken down after the last notice, and may still change something.
    if (hasQuit) return SaveManager::Serialize();
    // The hold doubles as the dirty flag. It is taken at the first change only, while the timer is
    // started at each one: 3000 / 1000.0 gives 3.0 seconds.
    if (!hold.IsHeld()) hold = Preferences::HoldCommits();
    aTimer.Start(SaveController::saveVarTimer / 1000.0);
  }

  void NoteWritten() {
    // Serialize calls this after it has set the values, so the commits let through here include
    // them.
    hold.Release();
    aTimer.Stop();
  }

 private:
  void OnLeaving() {
    // Leaving need not mean quitting. If the program goes on, hasQuit stays false and later
    // changes wait for the timer again.
    if (IsDirty()) SaveManager::Serialize();
    hasQuit = Application::IsQuitting();
  }

  CommitHold hold;
  // Asked here as well, because the object may first be built while quitting, too late for the
  // notice that would set it.
  bool hasQuit = Application::IsQuitting();
  // The timer does not write by itself: it only puts Serialize in the queue, so the values are
  // read on the main thread.
  Timer aTimer{[queue = TimeManager::MainThreadQueue::OfThisRun()] { queue->Add(&SaveManager::Serialize); }};
};

}  // namespace

void SaveController::Describe(Type<SaveController>& type) {
  // UserValuesCollection is left out, so the record supplies definitions and the values come from
  // the preferences alone.
  type.Field("Variables", &SaveController::Variables).Field("Collections", &SaveController::Collections);
  type.AfterLoad(&SaveController::BuildIndexes).Check(&SaveController::Check);
}

bool SaveController::dirty() { return RunState<PendingWrite>().IsDirty(); }
void SaveController::StopSaveTimer() { RunState<PendingWrite>().NoteWritten(); }

void SaveController::SetVariableValue(Guid id, std::optional<std::string> text) {
  // A new GUID gets the position its entry is about to take: with 2 values stored it is given 2,
  // and emplace_back fills that place. A known GUID keeps its old position.
  const auto [entry, isNew] = UserValuesCollectionID.try_emplace(id, std::ssize(UserValuesCollection));
  if (isNew) UserValuesCollection.emplace_back(id.ToString(), std::nullopt);
  UserValuesCollection[entry->second].value = std::move(text);
  // Drops the parsed form of the former text, which would otherwise outlive it. A GUID with no
  // definition still has its text stored.
  if (VariableBase* variable = GetVariable(id)) variable->parsed.reset();
  RunState<PendingWrite>().NoteChange();
}

const std::string* SaveController::GetVariableValue(Guid id) const {
  const auto found = UserValuesCollectionID.find(id);
  if (found == UserValuesCollectionID.end()) return nullptr;
  const std::optional<std::string>& value = UserValuesCollection[found->second].value;
  // An entry whose value was cleared stays in the list but reads the same as one that was never
  // there.
  return value ? &*value : nullptr;
}

void SaveController::ReplaceValues(std::vector<UserVariableBase> values) {
  UserValuesCollection = std::move(values);
  UserValuesCollectionID.clear();
  for (int i = 0; i < std::ssize(UserValuesCollection); ++i)
    UserValuesCollectionID.emplace(UserValuesCollection[i].IdVariable(), i);
  for (VariableBase& variable : Variables) variable.parsed.reset();
}

VariableBase* SaveController::GetVariable(Guid id) {
  const auto found = VariablesId.find(id);
  return found == VariablesId.end() ? nullptr : &Variables[found->second];
}

Guid SaveController::GetVariableID(std::string_view collectionName, std::string_view variableName) {
  const Collection* collection = Collections.GetCollection(collectionName);
  return collection ? collection->GetVariableID(variableName) : Guid();
}

std::vector<VariableBase*> SaveController::VariablesFromOwner(VarOwner owner) {
  std::vector<VariableBase*> owned;
  // Goes by the list and not the index, so definitions that Index refused are included.
  for (VariableBase& variable : Variables)
    if (variable.Owner() == owner) owned.push_back(&variable);
  return owned;
}

std::vector<Guid> SaveController::VariablesIDFromOwner(VarOwner owner) {
  std::vector<Guid> ids;
  for (const VariableBase* variable : VariablesFromOwner(owner)) ids.push_back(variable->IdVariable());
  return ids;
}

void SaveController::BuildIndexes() {
  // Collections come first, since Index looks up each variable's collection by name. When a name
  // is listed twice, the variables join the first one.
  for (int i = 0; i < std::ssize(Collections.Collections); ++i) {
    const Collection& collection = Collections.Collections[i];
    if (!Collections.ReindexColection(collection, i))
      problems.push_back(fmt::format("the collection {} is listed twice", collection.NameCollection()));
  }
  for (int i = 0; i < std::ssize(Variables); ++i) {
    const std::string problem = Index(Variables[i], i);
    if (!problem.empty())
      problems.push_back(fmt::format("the variable {} {}", Variables[i].FullPath(), problem));
  }
}

std::string SaveController::Index(const VariableBase& variable, int position) {
  const Guid id = variable.IdVariable();
  Collection* collection = Collections.GetCollection(variable.NameCollection());
  if (variable.NameVariable().empty()) return "has no name";
  if (id.IsEmpty()) return "has no valid GUID";
  if (!collection) return "is in no listed collection";
  if (collection->ContainVariable(variable.NameVariable())) return "is defined twice";
  if (const VariableBase* earlier = GetVariable(id)) return "has the GUID of " + earlier->FullPath();

  // Both indexes are filled only after every test has passed, so a refused variable is in neither.
  // If the variables at 0 and 1 share a GUID, it goes on leading to 0.
  VariablesId.emplace(id, position);
  collection->AddVarID(variable);
  return "";
}

void SaveController::Check(Checker& check) const {
  for (const std::string& problem : problems) check.Problem(problem);
  for (const VariableBase& variable : Variables) {
    // Declared in both forms that SaveManager::FindVariable accepts, the path and the GUID.
    check.Declare("variable", variable.NameCollection() + "/" + variable.NameVariable());
    check.Declare("variable", variable.IdVariable().ToString());
  }
}

}  // namespace Quenlow::ReroRarededed
