#pragma once

#include "engine/data/resources.h"
#include "framework/save/collection.h"
#include "framework/save/stored_list.h"

class Checker;

namespace Quenlow::ReroRarededed {

// The record that defines every persistent variable. During a run it also holds the values that have been
// set, and has them written a little after the last change.
class SaveController : public Record {
 public:
  static constexpr std::string_view kPath = "SaveManager/CollectionsNew";
  // In milliseconds.
  static constexpr int saveVarTimer = 3000;

  static void Describe(Type<SaveController>& type);

  // From the first change until the next write. Meanwhile no other preference goes to disk either.
  static bool dirty();
  static void StopSaveTimer();

  // Raises no event and checks nothing.
  void SetVariableValue(Guid id, std::optional<std::string> text);
  // Null when nothing is stored. Good until the next change.
  const std::string* GetVariableValue(Guid id) const;
  void ReplaceValues(std::vector<UserVariableBase> values);

  VariableBase* GetVariable(Guid id);
  bool ExistVariable(Guid id) const { return VariablesId.contains(id); }
  // Empty when there is no such variable.
  Guid GetVariableID(std::string_view collectionName, std::string_view variableName);
  std::vector<VariableBase*> VariablesFromOwner(VarOwner owner);
  std::vector<Guid> VariablesIDFromOwner(VarOwner owner);

  // What was wrong with the definitions. Those that clash with an earlier one cannot be looked up.
  const std::vector<std::string>& Problems() const { return problems; }

  // To be read only.
  std::vector<UserVariableBase> UserValuesCollection;
  std::vector<VariableBase> Variables;
  CollectionController Collections;

 private:
  void BuildIndexes();
  // The problem, or empty text.
  std::string Index(const VariableBase& variable, int position);
  void Check(Checker& check) const;

  std::unordered_map<Guid, int> UserValuesCollectionID;
  std::unordered_map<Guid, int> VariablesId;
  std::vector<std::string> problems;
};

}  // namespace Quenlow::ReroRarededed

using Quenlow::ReroRarededed::SaveController;
