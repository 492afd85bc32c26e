/*
 * Reads and describes command fields that hold either a variable or a constant. When VariableData
 * or DateTimeData is read, a text that names a variable goes to the handle and anything else to
 * the constant. Once a handle is set, it wins over the constant. Operand differs in that its
 * constant is itself a variable object, so it can be of any type.
 */
#include "flowchart/variables/variable_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "flowchart/script/script_reader.h"

template <class V>
void VariableData<V>::Describe(Type<VariableData>& type) {
  type.Field("variable", &VariableData::variable).Field("constant", &VariableData::constant);
  type.Reads([](VariableData& data, const Json& json, Reader& reader) {
    if (ScriptReader::NamesVariable(json))
      reader.Read(json, data.variable);
    else
      reader.Read(json, data.constant);
  });
}

template <class V>
std::string VariableData<V>::GetDescription() const {
  // A saved variable shows its GUID here, while Operand gives its shown name.
  return variable ? variable->Key() : fmt::to_string(constant);
}

// The members above are defined in this file, so other files can link to them only for the types
// listed here.
template struct VariableData<BooleanVariable>;
template struct VariableData<IntegerVariable>;
template struct VariableData<FloatVariable>;
template struct VariableData<StringVariable>;

void DateTimeData::Describe(Type<DateTimeData>& type) {
  type.Field("dateTimeRef", &DateTimeData::dateTimeRef).Field("dateTimeVal", &DateTimeData::dateTimeVal);
  type.Reads([](DateTimeData& data, const Json& json, Reader& reader) {
    if (ScriptReader::NamesVariable(json)) return reader.Read(json, data.dateTimeRef);
    // Read as a date first, so that the constant gets the form that ToString writes.
    DateTime date;
    reader.Read(json, date);
    data.dateTimeVal = date.ToString();
  });
}

std::string DateTimeData::Value() const {
  return dateTimeRef ? dateTimeRef->ToString() : dateTimeVal.value_or(DateTime::Min().ToString());
}

void DateTimeData::SetValue(const std::string& text) {
  // Without a variable the text is kept as it is; only a variable needs it as a date.
  if (!dateTimeRef)
    dateTimeVal = text;
  else if (const auto date = DateTime::Parse(text))
    dateTimeRef->SetValue(*date);
}

void Operand::Describe(Type<Operand>& type) {
  type.Field("variable", &Operand::variable).Field("constant", &Operand::constant);
}

std::string Operand::GetDescription() const {
  if (variable) return variable->GetSMName();
  // An operand with neither part is described by an empty text.
  return constant ? constant->ToString() : "";
}
