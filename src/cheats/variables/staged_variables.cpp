/*
 * Holds edits as text until they are saved or dropped. One pair of lists matches ids with texts,
 * the other matches collections with their ids, and Stage and Unstage keep the two in step. Save
 * checks the text, writes it and then unstages it. The event is raised after the lists agree
 * again.
 */
#include "cheats/variables/staged_variables.h"

#include <algorithm>

#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "framework/save/value_text.h"
#include "platform/run_state.h"

namespace {

// The list's size when it is not there.
template <class T>
size_t PositionOf(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) - list.begin();
}

}  // namespace

StagedVariables& StagedVariables::OfThisRun() { return RunState<StagedVariables>(); }

void StagedVariables::Stage(const std::string& collection, Guid id, const std::string& text) {
  // A second edit replaces the text in place and raises nothing. Typing 1, 12, 123 adds one id and
  // raises the event once.
  if (const size_t position = PositionOf(variablesToSaveID, id); position < variablesToSaveID.size()) {
    variablesToSaveValue[position] = text;
    return;
  }
  const size_t group = PositionOf(collectionID, collection);
  if (group == collectionID.size()) {
    collectionID.push_back(collection);
    collectionVarsToSave.emplace_back();
  }
  collectionVarsToSave[group].push_back(id);
  variablesToSaveID.push_back(id);
  variablesToSaveValue.push_back(text);
  onChanged.Raise();
}

void StagedVariables::Unstage(Guid id) {
  const size_t position = PositionOf(variablesToSaveID, id);
  if (position == variablesToSaveID.size()) return;
  variablesToSaveID.erase(variablesToSaveID.begin() + position);
  variablesToSaveValue.erase(variablesToSaveValue.begin() + position);
  // An id sits in one collection and no empty group is ever kept, so the first empty group found
  // is the one that just lost the id. Stopping there also avoids walking on with shifted
  // positions.
  for (size_t group = 0; group < collectionID.size(); ++group) {
    std::erase(collectionVarsToSave[group], id);
    if (!collectionVarsToSave[group].empty()) continue;
    collectionVarsToSave.erase(collectionVarsToSave.begin() + group);
    collectionID.erase(collectionID.begin() + group);
    break;
  }
  onChanged.Raise();
}

bool StagedVariables::Save(Guid id) {
  const std::optional<std::string> text = TextOf(id);
  const VariableBase* variable = SaveManager::GetPersistentVariableBase(id);
  // An id that is not staged, an unknown variable and unreadable text all return false before
  // anything is written or unstaged.
  if (!text || !variable || !Quenlow::ReroRarededed::ValueText::Read(*text, variable->IdType())) return false;
  SaveManager::SaveScritableFile().SetVariableValue(id, text);
  Unstage(id);
  return true;
}

std::optional<std::string> StagedVariables::TextOf(Guid id) const {
  const size_t position = PositionOf(variablesToSaveID, id);
  if (position == variablesToSaveID.size()) return std::nullopt;
  return variablesToSaveValue[position];
}

std::vector<Guid> StagedVariables::In(const std::string& collection) const {
  const size_t group = PositionOf(collectionID, collection);
  return group < collectionID.size() ? collectionVarsToSave[group] : std::vector<Guid>();
}
