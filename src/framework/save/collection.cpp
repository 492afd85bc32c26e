/*
 * Groups variables under collection names and finds them again by name or GUID. A Collection
 * stores only names and GUIDs and asks SaveManager for the variable at each lookup, so it owns
 * none of them. The controller's name index holds positions in Collections, and ReindexColection
 * must fill it before GetCollection can find anything.
 */
#include "framework/save/collection.h"

#include <algorithm>

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"

namespace Quenlow::ReroRarededed {

void Collection::Describe(Type<Collection>& type) {
  type.Field("nameCollection", &Collection::nameCollection).Shorthand("nameCollection");
}

Collection::Collection(std::string name, const std::vector<VariableBase*>& variables)
    : nameCollection(std::move(name)) {
  AddVarsID(variables);
}

bool Collection::AddVarID(const VariableBase& variable) {
  // The map decides: a taken name leaves both containers alone, so Vars gets one entry for each
  // name in VarsID, in the order they joined.
  if (!VarsID.emplace(variable.NameVariable(), variable.IdVariable()).second) return false;
  Vars.push_back(variable.IdVariable());
  return true;
}

void Collection::AddVarsID(const std::vector<VariableBase*>& variables) {
  for (const VariableBase* variable : variables) AddVarID(*variable);
}

Guid Collection::GetVariableID(std::string_view name) const {
  const auto found = VarsID.find(name);
  return found == VarsID.end() ? Guid() : found->second;
}

VariableBase* Collection::GetVariable(std::string_view name) const {
  // An unknown name becomes the empty GUID, which SaveController refuses to index, so the result
  // is null.
  return SaveManager::GetPersistentVariableBase(GetVariableID(name));
}

VariableBase* Collection::GetVariable(Guid id) const {
  return ContainVariable(id) ? SaveManager::GetPersistentVariableBase(id) : nullptr;
}

std::vector<VariableBase*> Collection::GetListVariables() const {
  std::vector<VariableBase*> variables;
  // GUIDs without a definition are skipped, so the result can be shorter than Vars.
  for (Guid id : Vars)
    if (VariableBase* variable = SaveManager::GetPersistentVariableBase(id)) variables.push_back(variable);
  return variables;
}

bool Collection::ContainVariable(Guid id) const { return std::ranges::find(Vars, id) != Vars.end(); }

bool Collection::IsEditable() const {
  // An empty collection counts as editable, since all_of finds nothing to refuse.
  return std::ranges::all_of(GetListVariables(), [](const VariableBase* variable) {
    return variable->Owner() == VarOwner::SaveManagerGUI;
  });
}

void CollectionController::Describe(Type<CollectionController>& type) {
  type.Field("Collections", &CollectionController::Collections).Shorthand("Collections");
}

int CollectionController::GetCollectionListID(std::string_view name) const {
  const auto found = CollectionsNames.find(name);
  return found == CollectionsNames.end() ? -1 : found->second;
}

Collection* CollectionController::GetCollection(std::string_view name) {
  const int position = GetCollectionListID(name);
  // Points into the vector, so adding to Collections can leave it dangling.
  return position < 0 ? nullptr : &Collections[position];
}

bool CollectionController::ReindexColection(const Collection& collection, int position) {
  return CollectionsNames.emplace(collection.NameCollection(), position).second;
}

}  // namespace Quenlow::ReroRarededed
