#pragma once

#include "engine/data/enum_info.h"

// How a condition compares a variable with a value: in scripts, and in the island's rules on saved variables.
enum class CompareOperator {
  Equals,
  NotEquals,
  LessThan,
  GreaterThan,
  LessThanOrEquals,
  GreaterThanOrEquals
};
DESCRIBE_ENUM(CompareOperator, Equals, NotEquals, LessThan, GreaterThan, LessThanOrEquals,
              GreaterThanOrEquals);
