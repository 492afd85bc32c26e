#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/data/kinds.h"
#include "framework/save/value_text.h"
#include "platform/guid.h"

namespace Quenlow {

// Which tool or system declared a variable.
enum class VarOwner { System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem };
DESCRIBE_ENUM(VarOwner, System, SaveManagerGUI, SaveManagerCode, InventoryManager, Tutorial, ActivitySystem);

}  // namespace Quenlow

namespace Quenlow::ReroRarededed {

class Collection;
class UserVariableBase;
class VariableRev;

// The definition of one persistent variable, and the way to its value. It lives as long as the run.
class VariableBase {
 public:
  static void Describe(Type<VariableBase>& type);

  // Empty when the authored text is no GUID.
  Guid IdVariable() const;
  TypeData IdType() const { return idType; }
  const std::string& NameVariable() const { return nameVariable; }
  const std::string& Description() const { return description; }
  const std::string& NameCollection() const { return nameCollection; }
  const std::string& DefaultValue() const { return defaultValue; }
  VarOwner Owner() const { return owner; }
  // "Currency:Currency_0_Shells"
  std::string FullPath() const { return nameCollection + ":" + nameVariable; }
  ReroRarededed::Collection* Collection() const;
  const std::type_info* DataType() const { return PersistentTypeData::GetTypeFromEnum(idType); }

  // The stored text, else the default one.
  std::string Value() const;
  // Stores the text as it stands, with no look at the type, and raises the event.
  void SetValueText(std::string text);
  bool saved() const;

  // A text that is no T gives T's zero. Ask for a std::optional of a record to tell when there is none.
  template <StorableKind T>
  T GetValue() const {
    if constexpr (PlainKind<T>)
      if (idType != TypeData::Null) return std::get<T>(Parsed(PersistentTypeData::GetEnumFromType<T>()));
    return FromText<T>(Value());
  }
  template <StorableKind T>
  T GetValue(bool& def) const {
    def = !saved();
    return GetValue<T>();
  }
  template <StorableKind T>
  T GetDefaultValue() const {
    return FromText<T>(defaultValue);
  }

  // A value of another type is converted, with a warning.
  template <StorableKind T>
  void SetValue(const T& data) {
    if constexpr (PlainKind<T>)
      SetPlain(data);
    else
      SetRecord(KindOf<T>(), &data);
  }
  template <class T>
  bool ValidateType(const T& data) const {
    return PersistentTypeData::GetEnumFromType(data) == idType;
  }

  VariableRev GetVariableRev() const;
  explicit operator UserVariableBase() const;
  bool operator==(const VariableBase& other) const;
  int CompareTo(const VariableBase& other) const { return idVariable.compare(other.idVariable); }
  size_t GetHashCode() const { return std::hash<std::string>()(idVariable); }

  // Raised after every write made through this class, also when the value stays the same.
  Event<> ChangeVariableEvent;

 private:
  friend class SaveController;

  template <class T>
  T FromText(const std::string& text) const {
    if (idType == TypeData::Null) {
      if (T value{}; ReadRecord(text, KindOf<T>(), &value)) return value;
    } else if constexpr (PlainKind<T>) {
      return std::get<T>(ReadPlain(text, PersistentTypeData::GetEnumFromType<T>()));
    }
    if constexpr (std::is_same_v<T, Color>) return Color{0, 0, 0, 0};
    return T{};
  }

  void Read(const Json& json, Reader& reader);
  const PlainValue& Parsed(TypeData tag) const;
  PlainValue ReadPlain(const std::string& text, TypeData tag) const;
  bool ReadRecord(const std::string& text, const ValueKind& kind, void* value) const;
  void SetPlain(const PlainValue& value);
  void SetRecord(const ValueKind& kind, const void* value);
  void SetMismatched(const std::optional<PlainValue>& converted);

  std::string idVariable;
  std::string nameVariable;
  std::string description;
  std::string nameCollection;
  VarOwner owner = VarOwner::System;
  TypeData idType = TypeData::Int;
  std::string defaultValue;

  mutable Guid guidVariable;
  // The latest typed read, since rules and counters read far more often than anything writes.
  mutable std::optional<PlainValue> parsed;
};

}  // namespace Quenlow::ReroRarededed

using Quenlow::ReroRarededed::VariableBase;
