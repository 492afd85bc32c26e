/*
 * Links variables to the save and gives operators their script symbols. BindToSave asks the host
 * for a persistent variable and makes one of the type that its present value has. It takes over
 * the key but not the value, which is still read through the scope. Without a lookup in the host,
 * nothing is found.
 */
#include "flowchart/variables/variable.h"

#include "engine/data/describe.h"
#include "flowchart/variables/variables.h"
#include "platform/log.h"

namespace {

std::optional<SavedVariable> FindSaved(std::string_view reference) {
  const auto find = ScriptHost::Get().findSaved;
  return find ? find(reference) : std::nullopt;
}

std::unique_ptr<Variable> MakeFor(const SavedValue& value) {
  if (std::holds_alternative<bool>(value)) return std::make_unique<BooleanVariable>();
  if (std::holds_alternative<int>(value)) return std::make_unique<IntegerVariable>();
  if (std::holds_alternative<float>(value)) return std::make_unique<FloatVariable>();
  if (std::holds_alternative<DateTime>(value)) return std::make_unique<DateTimeVariable>();
  // std::string is the one alternative left.
  return std::make_unique<StringVariable>();
}

}  // namespace

std::string_view SymbolOf(CompareOperator compareOperator) {
  // In the order of the enum: LessThanOrEquals is 4 and gives "<=". A new enumerator needs its
  // symbol at the same place, since OperatorOf searches through these too; at() throws past the
  // end.
  constexpr std::array kSymbols{"==", "!=", "<", ">", "<=", ">="};
  return kSymbols.at(static_cast<size_t>(compareOperator));
}

std::string_view SymbolOf(SetOperator setOperator) {
  constexpr std::array kSymbols{"=", "=!", "+=", "-=", "*=", "/="};
  return kSymbols.at(static_cast<size_t>(setOperator));
}

void Variable::Describe(Type<Variable>& type) {
  type.Field("key", &Variable::key).Field("scope", &Variable::scope);
}

std::unique_ptr<Variable> Variable::BindToSave(std::string_view reference) {
  const auto saved = FindSaved(reference);
  if (!saved) return nullptr;
  auto variable = MakeFor(saved->value);
  variable->key = saved->key;
  // This scope sends Value and SetValue to the save, under the key set above.
  variable->scope = VariableScope::SaveManager;
  return variable;
}

std::string Variable::GetSMName() const {
  // Looked up at each call; when the save does not know the variable, its key is shown.
  const auto saved = scope == VariableScope::SaveManager ? FindSaved(key) : std::nullopt;
  return saved ? saved->shownName : key;
}

void Variable::ReportInvalid(CompareOperator compareOperator) {
  Log::Error("The {} comparison operator is not valid.", EnumName(compareOperator));
}

void Variable::ReportInvalid(SetOperator setOperator) {
  Log::Error("The {} set operator is not valid.", EnumName(setOperator));
}
