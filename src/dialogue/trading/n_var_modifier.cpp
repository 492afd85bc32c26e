/*
 * Tests variables of the save against constants or each other. Each test finds its variables again
 * whenever it is evaluated, so a change in the save counts at once. The second operand is passed
 * on as text in either case, and Operation then compares by order or by plain text.
 */
#include "dialogue/trading/n_var_modifier.h"

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "platform/number_text.h"

namespace {

// Unordered when the text cannot be read.
std::partial_ordering Compare(const VariableBase& variable, const std::string& text) {
  // The tested variable's type decides how the text is read: as a date for a date variable,
  // otherwise as a number.
  if (variable.IdType() == Quenlow::ReroRarededed::TypeData::DateTime) {
    if (const auto date = DateTime::Parse(text)) return variable.GetValue<DateTime>() <=> *date;
  } else if (const auto number = NumberText::ParseDouble(text)) {
    return variable.GetValue<double>() <=> *number;
  }
  // All four ordering tests are false for this, so unreadable text fails greaterEqual and
  // lessEqual alike.
  return std::partial_ordering::unordered;
}

}  // namespace

void NewGenericVarInfo::Describe(Type<NewGenericVarInfo>& type) {
  type.Field("variable", &NewGenericVarInfo::variable).Names("variable");
  type.Field("operation", &NewGenericVarInfo::operation).Field("value", &NewGenericVarInfo::value);
  type.Field("compareVar", &NewGenericVarInfo::compareVar);
  type.Field("variableToCompare", &NewGenericVarInfo::variableToCompare).Names("variable");
}

bool NewGenericVarInfo::Evaluate() const {
  const VariableBase* tested = SaveManager::FindVariable(variable);
  if (!tested) return false;
  if (!compareVar) return Operation(*tested, value);
  const VariableBase* other = SaveManager::FindVariable(variableToCompare);
  // The other variable's type is not consulted; its text must be readable as the type of the
  // tested one.
  return other && Operation(*tested, other->Value());
}

bool NewGenericVarInfo::Operation(const VariableBase& val1, const std::string& val2) const {
  switch (operation) {
    case ::operation::greater:
      return std::is_gt(Compare(val1, val2));
    case ::operation::less:
      return std::is_lt(Compare(val1, val2));
    case ::operation::greaterEqual:
      return std::is_gteq(Compare(val1, val2));
    case ::operation::lessEqual:
      return std::is_lteq(Compare(val1, val2));
    case ::operation::equal:
      // Does not go through Compare, so it also works on text that is neither a number nor a date.
      return val1.Value() == val2;
    case ::operation::different:
      return val1.Value() != val2;
  }
  return false;
}

void NVarModifier::Describe(Type<NVarModifier>& type) {
  type.Field("variables", &NVarModifier::variables).Shorthand("variables");
}

// True for an empty list, which is how a modifier without tests applies in any state of the save.
bool NVarModifier::Evaluate() const { return std::ranges::all_of(variables, &NewGenericVarInfo::Evaluate); }

void NVarModifier::RemoveVariable(int index) {
  // Later tests move down one place.
  if (index >= 0 && index < std::ssize(variables)) variables.erase(variables.begin() + index);
}

bool NVarModifier::ChangeVariable(int index, NewGenericVarInfo lapse) {
  if (index < 0 || index >= std::ssize(variables)) return false;
  variables[index] = std::move(lapse);
  return true;
}
