/*
 * Reads, checks and evaluates a comparison of a saved variable with a constant or with a second
 * variable. Read fills the fields from the short text form, and Check reports a condition whose
 * type, operator and value do not fit together. Validate looks the variables up and parses both
 * sides from text at each call, so it follows their current values. Check and Validate parse
 * constants through the same function, and the list helpers at the end combine several conditions.
 */
#include "narrative/rules/n_activity_sm_variable.h"

#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "framework/save/save_manager.h"
#include "platform/log.h"
#include "platform/text_tools.h"

namespace Quenlow::NarrativeEngine {

namespace {

using ReroRarededed::PlainValue;
using ReroRarededed::TypeData;
using Operator = VariableCompareOperator;
using Mode = NActivitySMVariableComparisonMode;

constexpr std::string_view kDayPattern = "dd/MM/yyyy";
// In the order of the operators.
constexpr std::string_view kSigns[] = {" == ", " != ", " < ", " > ", " <= ", " >= "};

bool IsOrdered(TypeData type) {
  return type == TypeData::Int || type == TypeData::Float || type == TypeData::DateTime;
}
// Types outside both groups, Double among them, get no operators from GetOperatorsByType.
bool IsComparable(TypeData type) {
  return IsOrdered(type) || type == TypeData::String || type == TypeData::Bool;
}

// Dates try the two day-first patterns before the general reader, so 05/03/2030 is the fifth of
// March. Null means that the text does not read as the type.
std::optional<PlainValue> GetParsedValue(TypeData type, const std::string& text) {
  if (type == TypeData::DateTime)
    for (const std::string_view pattern : {std::string_view("dd/MM/yyyy hh:mm:ss"), kDayPattern})
      if (const auto date = DateTime::ParseExact(text, pattern)) return *date;
  return ReroRarededed::ValueText::Read(text, type);
}

bool Compare(Operator comparison, TypeData type, const PlainValue& value, const PlainValue& compared) {
  // Less and greater stay false for unordered types, so on a String or Bool the two OrEquals
  // operators come down to plain equality.
  const bool equal = value == compared;
  const bool less = IsOrdered(type) && value < compared;
  const bool greater = IsOrdered(type) && value > compared;
  switch (comparison) {
    case Operator::Equals:
      return equal;
    case Operator::NotEquals:
      return !equal;
    case Operator::LessThan:
      return less;
    case Operator::GreaterThan:
      return greater;
    case Operator::LessThanOrEquals:
      return less || equal;
    case Operator::GreaterThanOrEquals:
      return greater || equal;
  }
  return false;
}

}  // namespace

void NActivitySMVariable::Describe(Type<NActivitySMVariable>& type) {
  using Self = NActivitySMVariable;
  type.Field("variableGUID", &Self::variableGUID).Names("variable");
  type.Field("compareOperator", &Self::compareOperator).Field("comparisonMode", &Self::comparisonMode);
  type.Field("comparedVariableGUID", &Self::comparedVariableGUID).Names("variable");
  type.Field("comparedValue", &Self::comparedValue).Reads(&Self::Read);
}

void NActivitySMVariable::Read(const Json& json, Reader& reader) {
  if (!json.is_string()) return reader.ReadFields(json, TypeOf<NActivitySMVariable>(), this);
  const auto& text = json.get_ref<const std::string&>();
  // Picks the sign that occurs earliest. An absent sign gives npos, the largest size_t, and loses
  // to one that is present; if none is present, the first sign is returned and the npos test below
  // catches it. The spaces inside the signs keep " < " from matching within " <= ".
  const auto* sign =
      std::ranges::min_element(kSigns, {}, [&](std::string_view each) { return text.find(each); });
  const size_t signAt = text.find(*sign);
  if (signAt == text.npos) return reader.Problem(json, "expected a condition, such as \"System/Level >= 2\"");

  // The sign's index is the operator's value, so the two orders must agree. In "System/Level >= 2"
  // the sign is found at 12 and has index 5, the name is "System/Level" and the constant is "2".
  compareOperator = static_cast<Operator>(sign - kSigns);
  variableGUID = TextTools::Trim(text.substr(0, signAt));
  reader.Expect(json, "variable", variableGUID);
  const std::string other = TextTools::Trim(text.substr(signAt + sign->size()));
  // A leading $ makes the right side a variable: "$Dates/Due" is kept as "Dates/Due". Without it
  // the mode keeps its Constant default.
  if (other.starts_with('$')) {
    comparisonMode = Mode::Variable;
    comparedVariableGUID = other.substr(1);
    reader.Expect(json, "variable", comparedVariableGUID);
  } else {
    comparedValue = other;
  }
}

// Stops at the first problem. An undefined first variable ends the check without a report here,
// and so does an undefined second one. A constant date with a slash must match the day pattern
// alone: 24/12/2030 passes, 24/12/2030 10:00:00 is refused although it can be read, and 2030-12-24
// 18:00:00 has no slash and skips that test.
void NActivitySMVariable::Check(Checker& check) const {
  const auto refuse = [&](const std::string& why) {
    check.Problem(fmt::format("the condition on {} {}", variableGUID, why));
  };
  TypeData type, otherType;
  if (!GetSaveManagerVariable(type)) return;
  if (std::ranges::count(GetOperatorsByType(type), compareOperator) == 0)
    return refuse(fmt::format("cannot use {} on a {}", EnumName(compareOperator), EnumName(type)));

  if (comparisonMode == Mode::Variable) {
    if (GetSaveManagerVariable(comparedVariableGUID, otherType) && otherType != type)
      refuse("compares two types");
  } else if (!GetParsedValue(type, comparedValue)) {
    refuse(fmt::format("has \"{}\", which is no {}", comparedValue, EnumName(type)));
  } else if (type == TypeData::DateTime && TextTools::Contains(comparedValue, "/") &&
             !DateTime::ParseExact(comparedValue, kDayPattern)) {
    // With an afternoon hour, day and month would change places.
    refuse("must have its date as 24/12/2030 or 2030-12-24 18:00:00");
  }
}

bool NActivitySMVariable::Validate() const {
  TypeData type;
  const VariableBase* variable = GetSaveManagerVariable(type);
  // An undefined variable fails every operator, NotEquals included.
  if (!variable) return false;

  std::string comparedText = comparedValue;
  if (comparisonMode == Mode::Variable) {
    TypeData otherType;
    const VariableBase* other = GetSaveManagerVariable(comparedVariableGUID, otherType);
    // A missing second variable reports the type Null, so against a variable of another type it
    // ends here as a mismatch.
    if (otherType != type) {
      Log::Error("Cannot compare {} type with {} type.", EnumName(type), EnumName(otherType));
      return false;
    }
    if (other) comparedText = other->Value();
  }
  // Values of a type that cannot be compared count as different, whatever they hold.
  if (!IsComparable(type)) return compareOperator == Operator::NotEquals;
  const auto value = GetParsedValue(type, variable->Value()), compared = GetParsedValue(type, comparedText);
  // A side that does not parse makes the condition false even for NotEquals.
  return value && compared && Compare(compareOperator, type, *value, *compared);
}

VariableBase* NActivitySMVariable::GetSaveManagerVariable(std::string_view variableGUID) {
  return variableGUID.empty() ? nullptr : SaveManager::FindVariable(variableGUID);
}

// Sets the type on every path, Null when nothing is found, so callers may pass an uninitialized
// one.
VariableBase* NActivitySMVariable::GetSaveManagerVariable(std::string_view variableGUID,
                                                          TypeData& variableType) {
  VariableBase* variable = GetSaveManagerVariable(variableGUID);
  variableType = variable ? variable->IdType() : TypeData::Null;
  return variable;
}

std::vector<Operator> NActivitySMVariable::AllCompareOperators() {
  using enum CompareOperator;
  return {Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals, GreaterThanOrEquals};
}

// An empty list makes Check refuse whichever operator was chosen.
std::vector<Operator> NActivitySMVariable::GetOperatorsByType(TypeData variableType) {
  if (IsOrdered(variableType)) return AllCompareOperators();
  if (IsComparable(variableType)) return {Operator::Equals, Operator::NotEquals};
  return {};
}

std::string NActivitySMVariable::GetDefaultValueByType(TypeData variableType) {
  switch (variableType) {
    case TypeData::Int:
    case TypeData::Float:
    case TypeData::Double:
      return "0";
    case TypeData::Bool:
      return "False";
    case TypeData::DateTime:
      // Written in the day pattern, which is one that GetParsedValue tries.
      return DateTime::Min().ToString(kDayPattern);
    default:
      return "";
  }
}

bool AllHold(const Conditions& required) {
  return std::ranges::all_of(required, &NActivitySMVariable::Validate);
}

bool AnyHolds(const Conditions& optional) {
  // The empty test is needed because any_of is false over an empty list.
  return optional.empty() || std::ranges::any_of(optional, &NActivitySMVariable::Validate);
}

}  // namespace Quenlow::NarrativeEngine
