/*
 * Links a variable's definition to its value, which the SaveController holds as text under the
 * variable's GUID. Reads take the stored text, or the default when there is none, and parse it to
 * the type asked for. Writes bring the value to the variable's own type, turn it into text and all
 * end in SetValueText, which stores it and raises the event.
 */
#include "framework/save/variable_base.h"

#include <tuple>

#include "engine/data/record_json.h"
#include "framework/save/save_controller.h"
#include "framework/save/save_manager.h"
#include "framework/save/variable_declarations.h"
#include "platform/log.h"

namespace Quenlow::ReroRarededed {

void VariableBase::Describe(Type<VariableBase>& type) {
  type.Field("idVariable", &VariableBase::idVariable)
      .Field("nameVariable", &VariableBase::nameVariable)
      .Field("description", &VariableBase::description)
      .Field("nameCollection", &VariableBase::nameCollection)
      .Field("owner", &VariableBase::owner)
      .Field("idType", &VariableBase::idType)
      .Field("defaultValue", &VariableBase::defaultValue);
  // Puts Read in charge of loading, so that the default is checked along with the fields.
  type.Reads(&VariableBase::Read);
}

void VariableBase::Read(const Json& json, Reader& reader) {
  // The fields come first, since the check below needs idType and defaultValue. A Null type marks
  // a record, whose default is JSON or empty; for the others the text must parse, so "abc" is a
  // problem for an Int.
  reader.ReadFields(json, TypeOf<VariableBase>(), this);
  const bool converts = idType == TypeData::Null ? defaultValue.empty() || ParseJson(defaultValue)
                                                 : ValueText::Read(defaultValue, idType).has_value();
  if (!converts)
    reader.Problem(
        json, fmt::format("the default \"{}\" of {} is no {}", defaultValue, FullPath(), EnumName(idType)));
}

Guid VariableBase::IdVariable() const {
  // An empty GUID doubles as "not parsed yet", so an id that is no GUID is parsed again on each
  // call.
  if (guidVariable.IsEmpty()) guidVariable = Guid::Parse(idVariable).value_or(Guid());
  return guidVariable;
}

Collection* VariableBase::Collection() const {
  return SaveManager::SaveScritableFile().Collections.GetCollection(nameCollection);
}

std::string VariableBase::Value() const {
  const std::string* stored = SaveManager::SaveScritableFile().GetVariableValue(IdVariable());
  return stored ? *stored : defaultValue;
}

void VariableBase::SetValueText(std::string text) {
  // Stored before the event is raised, so that a listener calling Value() gets the new text.
  SaveManager::SaveScritableFile().SetVariableValue(IdVariable(), std::move(text));
  ChangeVariableEvent.Raise();
}

// True also when the stored text equals the default.
bool VariableBase::saved() const {
  return SaveManager::SaveScritableFile().GetVariableValue(IdVariable()) != nullptr;
}

// Holds one type at a time: reading as Int, then Float, then Int parses three times. The reference
// points into that cache, so copy it before asking for another type.
const PlainValue& VariableBase::Parsed(TypeData tag) const {
  if (!parsed || TagOf(*parsed) != tag) parsed = ReadPlain(Value(), tag);
  return *parsed;
}

PlainValue VariableBase::ReadPlain(const std::string& text, TypeData tag) const {
  if (auto value = ValueText::Read(text, tag)) return std::move(*value);
  // Empty text gives the zero value without a warning.
  if (!text.empty()) Log::Warning("{} holds \"{}\", which is no {}", FullPath(), text, EnumName(tag));
  return ValueText::Zero(tag);
}

// False tells FromText to drop whatever was filled in and return a fresh value. Only text that is
// present but unreadable is logged.
bool VariableBase::ReadRecord(const std::string& text, const ValueKind& kind, void* value) const {
  if (text.empty()) return false;
  std::string problem;
  if (ReadJson(text, kind, value, JsonStyle::Plain, &problem)) return true;
  Log::Warning("{} cannot be read: {}", FullPath(), problem);
  return false;
}

void VariableBase::SetPlain(const PlainValue& value) {
  // Writing 2.5 to an Int variable warns and stores "2"; writing "abc" to it logs an error, stores
  // nothing and raises no event.
  if (TagOf(value) != idType) return SetMismatched(ValueText::Convert(value, idType));
  SetValueText(ValueText::Write(value));
}

void VariableBase::SetRecord(const ValueKind& kind, const void* value) {
  // A record has no conversion to a plain type, hence the empty optional, which ends in the error.
  if (idType != TypeData::Null) return SetMismatched(std::nullopt);
  SetValueText(WriteJson(kind, value, JsonStyle::Plain));
}

void VariableBase::SetMismatched(const std::optional<PlainValue>& converted) {
  Log::Warning("The type dont match in {}", nameVariable);
  if (!converted) return Log::Error("Invalid Cast in {}!!!", nameVariable);
  SetValueText(ValueText::Write(*converted));
}

VariableRev VariableBase::GetVariableRev() const {
  return {nameVariable, defaultValue, idType, nameCollection, description, IdVariable()};
}

// Carries the default, not the value currently stored.
VariableBase::operator UserVariableBase() const { return {IdVariable().ToString(), defaultValue}; }

// Compares the authored fields alone; the cached GUID, the cached value and the event's listeners
// play no part.
bool VariableBase::operator==(const VariableBase& other) const {
  const auto authored = [](const VariableBase& variable) {
    return std::tie(variable.idVariable, variable.nameVariable, variable.nameCollection, variable.idType,
                    variable.owner, variable.defaultValue, variable.description);
  };
  return authored(*this) == authored(other);
}

}  // namespace Quenlow::ReroRarededed
