/*
 * Changes a variable by assignment or arithmetic, as read from a one-line expression or an object
 * of fields. Dates part from other types when reading, applying and summarising: Add and Subtract
 * shift them by a whole number of some unit, and other operators take a date from a flag or from
 * text. ShiftsDate and DateOperand make that choice for both the change and its summary, so the
 * two agree. Setting an integer also raises an event that all these commands share.
 */
#include "flowchart/commands/set_variable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "engine/data/resource_check.h"
#include "flowchart/script/script_reader.h"
#include "platform/run_state.h"
#include "platform/text_tools.h"

REGISTER_TYPE(SetVariable);

namespace {

// Gives the event a type of its own, by which RunState can hold it.
struct IntegerChanges {
  Event<> event;
};

}  // namespace

void SetVariable::Describe(Type<SetVariable>& type) {
  type.Field("variable", &SetVariable::variable).Field("TimeSpan", &SetVariable::TimeSpan);
  type.Field("DateNow", &SetVariable::DateNow).Field("Today", &SetVariable::Today);
  type.Field("MinimumDate", &SetVariable::MinimumDate).Field("MaxDate", &SetVariable::MaxDate);
  type.Field("setOperator", &SetVariable::setOperator).Field("operand", &SetVariable::operand);
  type.Field("dateTimeData", &SetVariable::dateTimeData).Reads(&SetVariable::Read);
  // Lets the cook tell what scripts hand out: a count that is only ever lowered or cleared was never given.
  type.Check([](const SetVariable& command, Checker& check) {
    // Without a constant to look at, `clears` stays false, so assigning from elsewhere counts as
    // raising.
    const Variable* value = command.operand.constant.get();
    const bool clears = value && (value->ToString() == "0" || value->ToString() == "False");
    // Assigning 5 or True counts as raising and assigning 0 or False does not. Add counts whatever
    // its operand, and Subtract does not.
    const bool raises =
        command.setOperator == SetOperator::Add || (command.setOperator == SetOperator::Assign && !clears);
    if (command.variable && command.variable->Scope() == VariableScope::SaveManager && raises)
      check.Declare("raised variable", command.variable->GetSMName());
  });
}

Event<>& SetVariable::ChangeIntegerEvent() { return RunState<IntegerChanges>().event; }

CommandInfo SetVariable::Info() const {
  return {"", "Set Variable (Vesk)",
          "Sets a Boolean, Integer, Float or String variable to a new value using a simple arithmetic "
          "operation. The value can be a constant or reference another variable of the same type."};
}

void SetVariable::Read(const Json& json, Reader& reader) {
  ScriptReader* script = ScriptReader::Current(json, reader);
  if (!script) return;
  if (!json.is_string()) {
    // `value` is no field of the type, so it is let through here and read below, once the variable
    // and operator that decide its form are known.
    reader.ReadFields(json, TypeOf<SetVariable>(), this, [](std::string_view key) { return key == "value"; });
    if (!variable || !json.contains("value")) return;
    // Tested before the plain date case, because adding to a date takes a whole number and not
    // another date. The IntegerVariable only shows the type to read.
    if (ShiftsDate()) return script->ReadOperand(json["value"], IntegerVariable(), operand);
    if (variable.As<DateTimeVariable>()) return reader.Read(json["value"], dateTimeData);
    return script->ReadOperand(json["value"], *variable, operand);
  }

  const Expression change = script->ReadExpression(json.get<std::string>(), json);
  if (!change.variable) return;
  const auto parsed = OperatorOf<SetOperator>(change.symbol);
  if (!parsed || !change.variable->Offers(*parsed))
    return reader.Problem(
        json, fmt::format("{} cannot be set with \"{}\"", change.variable->GetSMName(), change.symbol));
  // Both fields are set before the operand is read, since ReadDateOperand asks ShiftsDate, which
  // looks at them. A line rejected above leaves no variable, and entering then changes nothing.
  variable = change.variable;
  setOperator = *parsed;
  if (variable.As<DateTimeVariable>())
    ReadDateOperand(change.operand, json, reader);
  else
    script->ReadOperand(change.operand, json, *variable, operand);
}

void SetVariable::ReadDateOperand(const std::string& text, const Json& where, Reader& reader) {
  // Read has already checked that this lookup finds a script.
  ScriptReader& script = *ScriptReader::Current(where, reader);
  if (ShiftsDate()) {
    // An amount and a unit, parted by a space: the last word has to name a TimeUnit, and the first
    // is read as an integer.
    const std::vector<std::string> words = TextTools::Split(text, ' ');
    const auto unit = ParseEnum<TimeUnit>(words.back());
    if (!unit) return reader.Unknown(where, "unit", words.back(), DescribeEnum(TimeSpan).names);
    TimeSpan = *unit;
    return script.ReadOperand(words.front(), where, IntegerVariable(), operand);
  }
  // At most one of the four flags ends up true, and the text is read as a date only if none does.
  // As flags, now and today are worked out on entry and not on reading.
  DateNow = text == "now";
  Today = text == "today";
  MinimumDate = text == "min";
  MaxDate = text == "max";
  if (!DateNow && !Today && !MinimumDate && !MaxDate) script.ReadDate(text, where, dateTimeData);
}

void SetVariable::OnEnter() {
  DoSetOperation();
  Continue();
}

void SetVariable::DoSetOperation() {
  if (auto* date = variable.As<DateTimeVariable>()) {
    // Subtracting 3 days adds a shift of minus 3 days. For other operators, a date that cannot be
    // parsed leaves the variable as it was.
    if (ShiftsDate())
      date->SetValue(date->Value() + (setOperator == SetOperator::Add ? Shift() : -Shift()));
    else if (const auto newDate = DateOperand().second)
      date->Apply(setOperator, *newDate);
    // Returns ahead of the operand check below, because a date that is assigned has no operand.
    return;
  }
  if (!variable || !operand.Get()) return;
  // Only text has variables filled into its operand; other types take theirs as it stands.
  if (auto* text = variable.As<StringVariable>())
    text->Apply(setOperator, GetFlowchart().SubstituteVariables(operand.Get()->ToString()));
  else
    variable->ApplyWith(setOperator, *operand.Get());
  // Raised after the new value is in place, so listeners see it, and also when the value came out
  // the same.
  if (variable.As<IntegerVariable>()) ChangeIntegerEvent().Raise();
}

bool SetVariable::ShiftsDate() const {
  // True for the two operators whose operand is a length of time instead of a date.
  return variable.As<DateTimeVariable>() &&
         (setOperator == SetOperator::Add || setOperator == SetOperator::Subtract);
}

TimeSpan SetVariable::Shift() const {
  // Indexed by the unit, so the order has to match TimeUnit. The leading `::` is needed because
  // inside this class TimeSpan names the field.
  constexpr std::array kFromUnit{&::TimeSpan::FromMilliseconds, &::TimeSpan::FromSeconds,
                                 &::TimeSpan::FromMinutes, &::TimeSpan::FromHours, &::TimeSpan::FromDays};
  // An operand that is missing or not an integer counts as 0, which shifts the date by nothing.
  const auto* amount = dynamic_cast<const IntegerVariable*>(operand.Get());
  return kFromUnit.at(static_cast<size_t>(TimeSpan))(amount ? amount->Value() : 0);
}

std::pair<std::string_view, std::optional<DateTime>> SetVariable::DateOperand() const {
  // If the fields set several flags, the first in this order wins. The clock is read on each call,
  // so a summary shows the time at which it was made.
  if (DateNow) return {"Date Now", ScriptHost::Get().now()};
  if (Today) return {"Today", ScriptHost::Get().today()};
  if (MinimumDate) return {"Min Date", DateTime::Min()};
  if (MaxDate) return {"Max Date", DateTime::Max()};
  return {"", DateTime::Parse(dateTimeData.Value())};
}

std::string SetVariable::DescribeDateOperand() const {
  if (ShiftsDate()) return operand.GetDescription() + " " + EnumName(TimeSpan);
  const auto [label, date] = DateOperand();
  // A label comes only from a flag, and each flag supplies a date, so there is a value to
  // dereference.
  if (!label.empty()) return fmt::format("{} ({})", label, date->ToString());
  return date ? dateTimeData.GetDescription() : "Invalid Date";
}

std::string SetVariable::GetSummary() const {
  if (!variable) return "Error: Variable not selected";
  return fmt::format("{} {} {}", variable->GetSMName(), SymbolOf(setOperator),
                     variable.As<DateTimeVariable>() ? DescribeDateOperand() : operand.GetDescription());
}
