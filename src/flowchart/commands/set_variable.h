#pragma once

#include "engine/core/event.h"
#include "flowchart/command.h"
#include "flowchart/variables/variable_data.h"

// Changes a variable: `Set: $visits += 1`, `Set: $due = now`, `Set: $due += 3 Days`. Where a constant has to
// be a value of its own, such as a node, it is `Set: {variable: $lamp, setOperator: Assign, value: Lantern}`.
class SetVariable : public Command {
 public:
  enum class TimeUnit { Miliseconds, Seconds, Minutes, Hours, Days };

  static void Describe(Type<SetVariable>& type);
  // Raised after each change that any such command makes to an integer variable.
  static Event<>& ChangeIntegerEvent();

  void OnEnter() override;
  CommandInfo Info() const override;
  std::string GetSummary() const override;

 protected:
  virtual void DoSetOperation();

 private:
  void Read(const Json& json, Reader& reader);
  void ReadDateOperand(const std::string& text, const Json& where, Reader& reader);
  bool ShiftsDate() const;
  ::TimeSpan Shift() const;
  // With the label that summaries give it, when it is a named date.
  std::pair<std::string_view, std::optional<DateTime>> DateOperand() const;
  std::string DescribeDateOperand() const;

  Handle<Variable> variable;
  // A date is shifted by as many of these as the integer operand says.
  TimeUnit TimeSpan = TimeUnit::Miliseconds;
  bool DateNow = false;
  bool Today = false;
  bool MinimumDate = false;
  bool MaxDate = false;
  SetOperator setOperator = SetOperator::Assign;
  Operand operand;
  DateTimeData dateTimeData;
};

DESCRIBE_ENUM(SetVariable::TimeUnit, Miliseconds, Seconds, Minutes, Hours, Days);
