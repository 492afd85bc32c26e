/*
 * Holds one comparison as data for the Condition base to run, with ElseIf as the same comparison
 * in the role of an alternative.
 */
#pragma once

#include "flowchart/commands/condition.h"
#include "flowchart/variables/variable_data.h"

// Compares a variable: `If: $visits > 2`, `If: $met`, `If: not $met`, `If: $Dates/Due < now`.
class If : public Condition {
 public:
  static void Describe(Type<If>& type);
  std::string GetSummary() const override;

 protected:
  void Read(const Json& json, Reader& reader);
  bool EvaluateCondition() override;
  // Keeps EvaluateCondition from being called without a variable, which it would dereference.
  bool HasNeededProperties() const override { return static_cast<bool>(variable); }

 private:
  Handle<Variable> variable;
  CompareOperator compareOperator = CompareOperator::Equals;
  Operand operand;
  // Takes the place of `operand` when the variable is a date, and is ignored when `againstNow` is
  // set.
  DateTimeData dateTimeData;
  bool againstNow = false;
};

class ElseIf : public If {
 public:
  static void Describe(Type<ElseIf>& type);

 protected:
  bool IsElseIf() const override { return true; }
};
