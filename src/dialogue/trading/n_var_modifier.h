#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/enum_info.h"
#include "platform/guid.h"

namespace Quenlow::ReroRarededed {
class VariableBase;
}

enum class operation { greater, less, equal, greaterEqual, lessEqual, different };
DESCRIBE_ENUM(operation, greater, less, equal, greaterEqual, lessEqual, different);

// Compares a saved variable with a constant or with another one. A test of an unknown variable fails.
struct NewGenericVarInfo {
  static void Describe(Type<NewGenericVarInfo>& type);

  NewGenericVarInfo() = default;
  NewGenericVarInfo(Guid variable, ::operation operation, std::string value)
      : variable(variable.ToString()), operation(operation), value(std::move(value)) {}
  NewGenericVarInfo(Guid variable, ::operation operation, Guid variableToCompare)
      : variable(variable.ToString()),
        operation(operation),
        compareVar(true),
        variableToCompare(variableToCompare.ToString()) {}

  bool Evaluate() const;
  // Order is that of dates or numbers, but equality is that of the texts: "5" and "5.0" differ.
  bool Operation(const Quenlow::ReroRarededed::VariableBase& val1, const std::string& val2) const;

  std::string variable;
  ::operation operation = ::operation::greater;
  std::string value;
  bool compareVar = false;
  std::string variableToCompare;
};

// What the save must hold for a modifier to apply: every one of its tests.
struct NVarModifier {
  static void Describe(Type<NVarModifier>& type);

  bool Evaluate() const;

  // The operand is a constant's text, or another variable's GUID.
  void AddVariable(Guid variable, operation comparison, const auto& operand) {
    variables.emplace_back(variable, comparison, operand);
  }
  void RemoveVariable(int index);
  // These are false, and change nothing, when there is no such test.
  bool ChangeVariable(int index, NewGenericVarInfo lapse);
  bool ChangeValues(int index, Guid variable, operation comparison, const auto& operand) {
    return ChangeVariable(index, {variable, comparison, operand});
  }

  std::vector<NewGenericVarInfo> variables;
};
