#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/data/enum_info.h"
#include "platform/guid.h"

namespace Quenlow::ReroRarededed {

enum class VarOperations { Default = -1, Assign, Negate, Add, Subtract, Multiply, Divide, Module };
DESCRIBE_ENUM(VarOperations, Default, Assign, Negate, Add, Subtract, Multiply, Divide, Module);

// One change to a variable that arrives as data, such as what a redeemed code grants.
struct OperationOnVariable {
  static void Describe(Type<OperationOnVariable>& type);

  // Empty when the text is no GUID.
  Guid guidVariable() const { return Guid::Parse(idVariable).value_or(Guid()); }

  std::string idVariable;
  std::string value;
  VarOperations operation = VarOperations::Assign;
};

struct OperationsOnVariables {
  static void Describe(Type<OperationsOnVariables>& type);

  std::vector<OperationOnVariable> Variables;
};

}  // namespace Quenlow::ReroRarededed
