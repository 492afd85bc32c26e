/*
 * Describes a variable by collection, name, default, type, purpose and GUID, in forms for
 * different sources. NewVariableInfo starts from a typed default and renders it to text as it is
 * built, while VariableRev is given the text; both keep their data in NewVariableGenericInfo.
 * VariableDisk holds the same data as a Record with its GUID as text, and converts explicitly to
 * and from VariableRev.
 */
#pragma once

// Ways for code to state a variable that it expects. Making one defines nothing.

#include "engine/data/record_json.h"
#include "framework/save/value_text.h"
#include "platform/guid.h"

// A default that is to be taken word for word.
struct genericClass {
  // The reference lasts only as long as this object.
  const std::string& ToString() const { return value; }
  bool operator==(const genericClass&) const = default;
  size_t GetHashCode() const { return std::hash<std::string>()(value); }

  std::string value;
};

// Declared ahead because VariableRev names it in a conversion, which is defined where the class is
// complete.
class VariableDisk;

namespace Quenlow::ReroRarededed {

class NewVariableGenericInfo {
 public:
  bool operator==(const NewVariableGenericInfo&) const = default;
  // Equality compares all the fields, the hash only the GUID. Two declarations of one GUID with
  // different defaults therefore share a hash but stay unequal.
  size_t GetHashCode() const { return std::hash<Guid>()(idVariable); }

  std::string collectionName;
  std::string variableName;
  std::string defValueString;
  std::string description;
  Guid idVariable;
  TypeData typeData = TypeData::Int;

 protected:
  // Protected, so that a declaration is made only through a derived class, which fills the fields
  // with AssignValues.
  NewVariableGenericInfo() = default;
  void AssignValues(std::string collection, std::string name, std::string defaultText, TypeData tag,
                    std::string purpose, Guid id);
};

// A declaration made from texts.
class VariableRev : public NewVariableGenericInfo {
 public:
  VariableRev(std::string name, std::string defaultText, TypeData tag, std::string collection,
              std::string purpose, Guid id);

  using NewVariableGenericInfo::AssignValues;
  explicit operator VariableDisk() const;
};

// A declaration made from a typed default.
template <StorableKind T>
class NewVariableInfo : public NewVariableGenericInfo {
 public:
  NewVariableInfo(std::string collection, std::string name, T value, std::string purpose, Guid id)
      : defaultValue(std::move(value)) {
    AssignValues(std::move(collection), std::move(name), DefaultText(),
                 PersistentTypeData::GetEnumFromType<T>(), std::move(purpose), id);
  }

  // The text is made once, in the constructor: changing this later leaves defValueString as it
  // was.
  T defaultValue;

 private:
  std::string DefaultText() const {
    // The order of the cases matters to genericClass, which would otherwise be written as JSON. An
    // int 120 gives "120" and a string its bare characters, without the quotes that JSON would
    // add.
    if constexpr (PlainKind<T>)
      return ValueText::Write(defaultValue);
    else if constexpr (std::is_same_v<T, genericClass>)
      return defaultValue.ToString();
    else
      return ToJson(defaultValue);
  }
};

struct IdGenerator {
  static constexpr int baseDateTime = 1000000;

  static Guid Generate() { return Guid::New(); }
  // Keeps the sign: 127 gives 7, -127 gives -7.
  static int lastDigit(int number) { return number % 10; }
};

}  // namespace Quenlow::ReroRarededed

using Quenlow::ReroRarededed::VariableRev;

// A declaration kept as a record of its own.
class VariableDisk : public Record {
 public:
  static void Describe(Type<VariableDisk>& type);

  // Leaves the texts empty and the type Int, until the described fields or AssignValues fill them.
  VariableDisk() = default;
  VariableDisk(std::string name, std::string defaultText, PersistentTypeData::TypeData tag,
               std::string collection, std::string purpose, Guid id);

  void AssignValues(std::string collection, std::string name, std::string defaultText,
                    PersistentTypeData::TypeData tag, std::string purpose, Guid id);
  explicit operator VariableRev() const;
  bool operator==(const VariableDisk& other) const;
  size_t GetHashCode() const { return std::hash<std::string>()(idVariable); }

  // Kept as text, so an id that is no GUID stays visible here until a conversion to VariableRev
  // empties it.
  std::string idVariable;
  std::string variableName;
  std::string defaultValue;
  PersistentTypeData::TypeData typeData = PersistentTypeData::TypeData::Int;
  std::string collectionName;
  std::string description;
};
