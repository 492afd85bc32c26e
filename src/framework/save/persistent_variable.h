#pragma once

#include "framework/save/save_manager.h"

namespace Quenlow::ReroRarededed {

// A typed name for one variable. It holds no value and starts nothing, so it can be a constant:
//
//   const PersistentVariable<int> kShells("Currency", "Currency_0_Shells");
//   kShells.SetValue(kShells.Value() + 5);
template <StorableKind T>
class PersistentVariable {
 public:
  // Found by its names.
  PersistentVariable(std::string collection, std::string name)
      : collection(std::move(collection)), name(std::move(name)) {}
  // Found by its GUID; the names are for the reader. `def` is only read when no such variable is defined.
  PersistentVariable(std::string_view token, std::string collection, std::string name, T def = {})
      : collection(std::move(collection)),
        name(std::move(name)),
        defaultValue(std::move(def)),
        idVariable(Guid::Parse(token).value_or(Guid())) {}

  T Value() const {
    const VariableBase* body = Body();
    return body ? body->GetValue<T>() : defaultValue;
  }
  void SetValue(const T& value) const {
    if (idVariable)
      SaveManager::SetPersistentVariable(*idVariable, value);
    else
      SaveManager::SetPersistentVariable(collection, name, value);
  }
  // The definition, with the change event. Null when there is none.
  VariableBase* Body() const {
    return idVariable ? SaveManager::GetPersistentVariableBase(*idVariable)
                      : SaveManager::GetPersistentVariableBase(collection, name);
  }

  const std::string& Collection() const { return collection; }
  const std::string& Name() const { return name; }
  const T& DefaultValue() const { return defaultValue; }
  Guid IdVariable() const {
    if (idVariable) return *idVariable;
    return Body() ? Body()->IdVariable() : Guid();
  }

  std::string ToString() const { return Body() ? Body()->Value() : ""; }
  // These two go by the present value.
  bool Equals(const PersistentVariable& other) const { return Value() == other.Value(); }
  size_t GetHashCode() const { return std::hash<std::string>()(ValueText::Write(Value())); }

 private:
  std::string collection;
  std::string name;
  T defaultValue{};
  std::optional<Guid> idVariable;
};

}  // namespace Quenlow::ReroRarededed

using Quenlow::ReroRarededed::PersistentVariable;
