/*
 * Applies changes that arrive as JSON to the saved variables. JSONAssimilation reads the text into
 * a list, VariablesAssimilation finds each target by its GUID, and ApplyOperation checks the
 * operation against the variable's type before writing the result. Values stay text between these
 * steps and are parsed only for the arithmetic. An empty optional from a helper means that there
 * is no valid result, and the variable then keeps the value it had.
 */
#include "framework/save/variable_operations.h"

#include <cmath>

#include "engine/data/record_json.h"
#include "framework/save/save_manager.h"
#include "platform/log.h"
#include "platform/number_text.h"

namespace Quenlow::ReroRarededed {

namespace {

bool IsNumber(TypeData tag) {
  return tag == TypeData::Int || tag == TypeData::Float || tag == TypeData::Double;
}

// Default and Assign suit every type, because neither does arithmetic on the current value.
bool Fits(VarOperations operation, TypeData tag) {
  if (operation == VarOperations::Default || operation == VarOperations::Assign) return true;
  if (operation == VarOperations::Negate) return IsNumber(tag) || tag == TypeData::Bool;
  // Counts on the order of the enum: Add and whatever follows it are arithmetic. A new operation
  // that is not must go before Add or get a test of its own.
  return operation >= VarOperations::Add && IsNumber(tag);
}

std::optional<std::string> Negated(const VariableBase& variable) {
  if (variable.IdType() == TypeData::Bool) {
    const auto flag = NumberText::ParseBool(variable.Value());
    return flag ? std::optional(NumberText::Format(!*flag)) : std::nullopt;
  }
  const auto number = NumberText::ParseDouble(variable.Value());
  // The lowest 32-bit int has no positive counterpart: -2147483648 would become 2147483648. Such a
  // result is refused instead of being written.
  if (!number || (variable.IdType() == TypeData::Int && !NarrowToInt(-*number))) return std::nullopt;
  // Not plain negation, which would make a zero "-0".
  return NumberText::Format(0 - *number);
}

std::optional<double> Calculate(double value, const OperationOnVariable& operation) {
  // Comes before the operand is parsed, so a number past the last operation leaves the value as it
  // is, whatever the operand's text.
  if (operation.operation > VarOperations::Module) return value;
  const auto operand = NumberText::ParseDouble(operation.value);
  if (!operand) return std::nullopt;
  switch (operation.operation) {
    case VarOperations::Add:
      return value + *operand;
    case VarOperations::Subtract:
      return value - *operand;
    case VarOperations::Multiply:
      return value * *operand;
    case VarOperations::Divide:
      return value / *operand;
    default:
      // Only Module gets here, since ResultText deals with everything below Add. The result takes
      // the sign of the value: -7 and 3 give -1, not 2.
      return std::fmod(value, *operand);
  }
}

// None when a text is no number, or the result cannot be held.
std::optional<std::string> ResultText(const VariableBase& variable, const OperationOnVariable& operation) {
  // These two never read the current value, so they also work when its text cannot be parsed.
  if (operation.operation == VarOperations::Default) return variable.DefaultValue();
  if (operation.operation == VarOperations::Assign) return operation.value;
  if (operation.operation == VarOperations::Negate) return Negated(variable);

  const auto value = NumberText::ParseDouble(variable.Value());
  const auto result = value ? Calculate(*value, operation) : std::nullopt;
  if (!result) return std::nullopt;
  // The arithmetic runs in double. The cast brings the result to the variable's own precision
  // before it becomes text.
  if (variable.IdType() == TypeData::Float) return NumberText::Format(static_cast<float>(*result));
  if (variable.IdType() == TypeData::Double) return NumberText::Format(*result);
  const auto whole = NarrowToInt(*result);
  return whole ? std::optional(NumberText::Format(*whole)) : std::nullopt;
}

}  // namespace

void OperationOnVariable::Describe(Type<OperationOnVariable>& type) {
  type.Field("idVariable", &OperationOnVariable::idVariable)
      .Field("value", &OperationOnVariable::value)
      .Field("operation", &OperationOnVariable::operation);
}

void OperationsOnVariables::Describe(Type<OperationsOnVariables>& type) {
  type.Field("Variables", &OperationsOnVariables::Variables);
}

bool SaveManager::ApplyOperation(VariableBase& variable, const OperationOnVariable& newVariable) {
  const std::string name = EnumName(newVariable.operation);
  Log::Debug("{} on a {} holding \"{}\"", name, EnumName(variable.IdType()), variable.Value());
  if (!Fits(newVariable.operation, variable.IdType())) {
    Log::Warning("Invalid operation for variable type");
    return false;
  }
  const std::optional<std::string> text = ResultText(variable, newVariable);
  if (!text) {
    Log::Warning("{} \"{}\" gives nothing that {} can hold", name, newVariable.value, variable.FullPath());
    return false;
  }
  variable.SetValueText(*text);
  return true;
}

// Operations run in list order and each sees what the earlier ones left: an Int of 5 with Add 3,
// then Multiply 2, ends at 16. One that fails is logged and the rest still run, so true does not
// mean that each was applied.
bool SaveManager::VariablesAssimilation(const std::vector<OperationOnVariable>& variables) {
  for (const OperationOnVariable& operation : variables) {
    if (VariableBase* variable = GetPersistentVariableBase(operation.guidVariable()))
      ApplyOperation(*variable, operation);
    else
      Log::Warning("An operation names the unknown variable \"{}\"", operation.idVariable);
  }
  return true;
}

bool SaveManager::JSONAssimilation(std::string_view json) {
  std::string problem;
  const auto operations = FromJson<OperationsOnVariables>(json, JsonStyle::Plain, &problem);
  if (!operations) Log::Warning("The variable operations cannot be read: {}", problem);
  // Nothing is applied unless the whole text could be read.
  return operations && VariablesAssimilation(operations->Variables);
}

}  // namespace Quenlow::ReroRarededed
