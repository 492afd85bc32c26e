#pragma once

#include "engine/core/object.h"
#include "engine/data/json.h"
#include "flowchart/variables/compare_operator.h"
#include "framework/save/persistent_type_data.h"

class Checker;
class Reader;

namespace Quenlow::ReroRarededed {
class VariableBase;
}

namespace Quenlow::NarrativeEngine {

// The rules compare as scripts do.
using VariableCompareOperator = CompareOperator;

enum class NActivitySMVariableComparisonMode { Constant, Variable };
DESCRIBE_ENUM(NActivitySMVariableComparisonMode, Constant, Variable);

// A condition on a persistent variable. Authored as "System/Level >= 2", or against a second variable as
// "Dates/Seen < $Dates/Due".
class NActivitySMVariable {
 public:
  using TypeData = ReroRarededed::TypeData;
  using VariableBase = ReroRarededed::VariableBase;

  static void Describe(Type<NActivitySMVariable>& type);
  // For the owner's check hook: reports a condition that its variable's type cannot answer.
  void Check(Checker& check) const;

  // False also when the variable is not defined or a side does not read as its type.
  bool Validate() const;

  VariableBase* GetSaveManagerVariable() const { return GetSaveManagerVariable(variableGUID); }
  VariableBase* GetSaveManagerVariable(TypeData& variableType) const {
    return GetSaveManagerVariable(variableGUID, variableType);
  }
  static VariableBase* GetSaveManagerVariable(std::string_view variableGUID);
  static VariableBase* GetSaveManagerVariable(std::string_view variableGUID, TypeData& variableType);

  static std::vector<VariableCompareOperator> AllCompareOperators();
  static std::vector<VariableCompareOperator> GetOperatorsByType(TypeData variableType);
  static std::string GetDefaultValueByType(TypeData variableType);

  // Both take a GUID or "Collection/Name".
  std::string variableGUID;
  std::string comparedVariableGUID;
  VariableCompareOperator compareOperator = VariableCompareOperator::Equals;
  NActivitySMVariableComparisonMode comparisonMode = NActivitySMVariableComparisonMode::Constant;
  std::string comparedValue;

 private:
  void Read(const Json& json, Reader& reader);
};

using Conditions = std::vector<NActivitySMVariable>;

// Each is true for an empty list.
bool AllHold(const Conditions& required);
bool AnyHolds(const Conditions& optional);

}  // namespace Quenlow::NarrativeEngine

using Quenlow::NarrativeEngine::NActivitySMVariable;
