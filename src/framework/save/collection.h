#pragma once

#include <unordered_map>

#include "framework/save/variable_base.h"

namespace Quenlow::ReroRarededed {

// Lets a map be searched by a view, with no copy of the name.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

// A named group of variables. Only the name is authored; the variables join at start-up.
class Collection {
 public:
  static void Describe(Type<Collection>& type);

  Collection() = default;
  Collection(std::string name, const std::vector<VariableBase*>& variables);

  const std::string& NameCollection() const { return nameCollection; }

  // False, with nothing added, when the name is taken.
  bool AddVarID(const VariableBase& variable);
  void AddVarsID(const std::vector<VariableBase*>& variables);

  // Empty for a name that is not here.
  Guid GetVariableID(std::string_view name) const;
  VariableBase* GetVariable(std::string_view name) const;
  VariableBase* GetVariable(Guid id) const;
  std::vector<VariableBase*> GetListVariables() const;
  std::vector<VariableBase*> GetVariables() const { return GetListVariables(); }

  bool ContainVariable(Guid id) const;
  bool ContainVariable(std::string_view name) const { return VarsID.contains(name); }
  bool ContainVariable(const VariableBase& variable) const { return ContainVariable(variable.IdVariable()); }
  // Whether every variable in it was declared by hand.
  bool IsEditable() const;

  int CompareTo(const Collection& other) const { return nameCollection.compare(other.nameCollection); }
  bool operator==(const Collection& other) const { return nameCollection == other.nameCollection; }
  size_t GetHashCode() const { return NameHash()(nameCollection); }

 private:
  std::string nameCollection;
  NameMap<Guid> VarsID;
  std::vector<Guid> Vars;
};

// All the collections, in authored order and by name.
class CollectionController {
 public:
  static void Describe(Type<CollectionController>& type);

  // -1 for an unknown name.
  int GetCollectionListID(std::string_view name) const;
  Collection* GetCollection(std::string_view name);
  bool CollectionExist(std::string_view name) const { return CollectionsNames.contains(name); }
  // False, with nothing changed, when the name is taken.
  bool ReindexColection(const Collection& collection, int position);

  std::vector<Collection> Collections;

 private:
  NameMap<int> CollectionsNames;
};

}  // namespace Quenlow::ReroRarededed
