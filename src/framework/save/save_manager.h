#pragma once

#include <any>

#include "framework/save/variable_base.h"
#include "framework/save/variable_operations.h"

namespace Quenlow::ReroRarededed {

class SaveController;

// The one way that game state is read and written. Variables are defined in resources/SaveManager, never
// here. It starts on first use, and is for the main thread only. See docs/saving.md.
class SaveManager {
 public:
  using VarOperations = ReroRarededed::VarOperations;
  using OperationOnVariable = ReroRarededed::OperationOnVariable;
  using OperationsOnVariables = ReroRarededed::OperationsOnVariables;

  // The preferences that hold the save, an old-format save, and that one's copy once it is migrated.
  static constexpr std::string_view kCollectionPreference = "CollectionN";
  static constexpr std::string_view kOldSavePreference = "Collection";
  static constexpr std::string_view kOldSaveBackup = "OldCollection";

  // The stored value, else the definition's default. `fallback` is only for a variable that is not defined.
  // `def` tells that nothing is stored.
  template <StorableKind T>
  static T GetPersistentVariable(Guid id, const T& fallback = {}) {
    const VariableBase* variable = GetPersistentVariableBase(id);
    return variable ? variable->GetValue<T>() : fallback;
  }
  template <StorableKind T>
  static T GetPersistentVariable(Guid id, bool& def, const T& fallback) {
    def = true;
    const VariableBase* variable = GetPersistentVariableBase(id);
    return variable ? variable->GetValue<T>(def) : fallback;
  }
  template <StorableKind T>
  static T GetPersistentVariable(std::string_view collection, std::string_view name, const T& fallback = {}) {
    return GetPersistentVariable<T>(IdOf(collection, name), fallback);
  }
  template <StorableKind T>
  static T GetPersistentVariable(std::string_view collection, std::string_view name, bool& def,
                                 const T& fallback) {
    return GetPersistentVariable<T>(IdOf(collection, name), def, fallback);
  }

  // Writing a variable that is not defined stores nothing and logs an error.
  template <StorableKind T>
  static void SetPersistentVariable(Guid id, const T& value) {
    if (VariableBase* variable = FindForWrite(id)) Write(*variable, value);
  }
  template <StorableKind T>
  static void SetPersistentVariable(std::string_view collection, std::string_view name, const T& value) {
    if (VariableBase* variable = FindForWrite(collection, name)) Write(*variable, value);
  }

  // Null when not defined.
  static VariableBase* GetPersistentVariableBase(Guid id);
  static VariableBase* GetPersistentVariableBase(std::string_view collection, std::string_view name);
  // By either name that resources use: "Collection/Name" or the GUID.
  static VariableBase* FindVariable(std::string_view reference);
  static bool ExistPersistentVariable(Guid id) { return GetPersistentVariableBase(id); }
  static bool ExistPersistentVariable(std::string_view collection, std::string_view name) {
    return GetPersistentVariableBase(collection, name);
  }
  static bool ExistCollection(std::string_view collection);

  // Named values that last for this run only.
  template <class T>
  static void SetGlobalVar(std::string_view name, T value) {
    if constexpr (std::is_convertible_v<T, std::string>)
      StoreGlobal(name, std::string(value));
    else
      StoreGlobal(name, std::move(value));
  }
  // The fallback also when the name holds another type.
  template <class T>
  static T GetGlobalVar(std::string_view name, const T& fallback = {}) {
    const T* value = std::any_cast<T>(FindGlobal(name));
    return value ? *value : fallback;
  }
  static std::optional<std::string> GetStringGlobalVar(std::string_view name);
  static const std::type_info* GetGlobalType(std::string_view name);
  static bool ExistVar(std::string_view name) { return FindGlobal(name); }

  static void Initialize() { SaveScritableFile(); }
  // Puts the values into the preferences now. Changes, pausing and quitting bring this about by themselves.
  static void Serialize();
  // Replaces the values by those in the preferences.
  static void Deserialize();
  static SaveController& SaveScritableFile();
  static SaveController* GetSaveFileDefinition();

  static bool CheckCollection();
  // Migrates an old-format save, if there is one.
  static void OldSave();
  // Has the next start migrate it again.
  static void RestoreOldSave();

  // The save as last written: without the changes of the last few seconds.
  static std::string MakeBackup();
  static std::string ExportSave() { return MakeBackup(); }
  // Also quits, since everything in play was built from the values that this replaces.
  static void RestoreBackup(std::string_view json);
  static std::string Md5Sum(std::string_view strToEncrypt);

  // "Collection:Name" to GUID, in the order of definition. A null type takes every variable.
  static OrderedMap<std::string, std::string> GetAllVariablesKeys(const std::type_info* type = nullptr);
  // The "Collection:Name" of whatever matches, in any case. "Collection:part" looks in that collection only.
  static std::vector<std::string> GetPersistentVariableMatchWith(std::string_view str,
                                                                 bool coincideOnlyAtStart = false,
                                                                 const std::type_info* type = nullptr);

  // False, with nothing changed, when the operation does not fit the variable.
  static bool ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable);
  // Applies all that it can, in order, and is always true.
  static bool VariablesAssimilation(const std::vector<OperationOnVariable>& variables);
  // False only when the text cannot be read.
  static bool JSONAssimilation(std::string_view json);

  // Nothing raises these.
  static Event<>& NewSaveFileEvent();
  static Event<>& NewItemAdded();

 private:
  template <class T>
  static void Write(VariableBase& variable, const T& value) {
    const bool holdsPlain = variable.IdType() != TypeData::Null;
    if (holdsPlain == PlainKind<T>) variable.SetValue(value);
  }

  static void StartCollections();
  static Guid IdOf(std::string_view collection, std::string_view name);
  static VariableBase* FindForWrite(Guid id);
  static VariableBase* FindForWrite(std::string_view collection, std::string_view name);
  static void StoreGlobal(std::string_view name, std::any value);
  static const std::any* FindGlobal(std::string_view name);
};

}  // namespace Quenlow::ReroRarededed

using Quenlow::ReroRarededed::SaveManager;
