/*
 * Reads a one-line test into a variable, an operator and something to compare with, and evaluates
 * it when the block arrives. Dates take their own path through reading, evaluation and summary, as
 * they are compared with a stored date or the current time and not with the operand.
 */
#include "flowchart/commands/if.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/describe.h"
#include "flowchart/script/script_reader.h"

REGISTER_TYPE(If);
REGISTER_TYPE(ElseIf);

void If::Describe(Type<If>& type) {
  type.Field("variable", &If::variable).Field("compareOperator", &If::compareOperator);
  type.Field("operand", &If::operand).Field("dateTimeData", &If::dateTimeData);
  type.Field("againstNow", &If::againstNow).Reads(&If::Read);
}

void ElseIf::Describe(Type<ElseIf>& type) { type.Base<If>().Reads(&ElseIf::Read); }

void If::Read(const Json& json, Reader& reader) {
  ScriptReader* script = ScriptReader::Current(json, reader);
  if (!script) return;
  if (!json.is_string()) return reader.Problem(json, "expected a test such as $visits > 2");
  std::string text = json.get<std::string>();
  // A lone `$met` becomes `$met == true`. `not $met` has a space, so it skips this step and
  // becomes `$met == false` in the next.
  if (text.find(' ') == std::string::npos) text += " == true";
  if (text.starts_with("not ")) text = text.substr(4) + " == false";

  const Expression test = script->ReadExpression(text, json);
  if (!test.variable) return;
  // Nothing is stored until the symbol is known and the variable's type offers it. A rejected line
  // so leaves the variable unset, and the condition then counts as true.
  const auto parsed = OperatorOf<CompareOperator>(test.symbol);
  if (!parsed || !test.variable->Offers(*parsed))
    return reader.Problem(
        json, fmt::format("{} cannot be compared with \"{}\"", test.variable->GetSMName(), test.symbol));
  variable = test.variable;
  compareOperator = *parsed;
  if (!variable.As<DateTimeVariable>()) return script->ReadOperand(test.operand, json, *variable, operand);
  // Kept as a flag and not as a date, so that the time is taken at each evaluation and not when
  // the script is read.
  againstNow = test.operand == "now";
  if (!againstNow) script->ReadDate(test.operand, json, dateTimeData);
}

bool If::EvaluateCondition() {
  if (const auto* date = variable.As<DateTimeVariable>())
    return againstNow ? date->Evaluate(compareOperator, ScriptHost::Get().now())
                      : date->Evaluate(compareOperator, dateTimeData.Value());
  // An empty operand makes the test false, whereas a missing variable makes it count as true.
  return operand.Get() && variable->EvaluateWith(compareOperator, *operand.Get());
}

std::string If::GetSummary() const {
  if (!variable) return "Error: Variable not selected";
  std::string other =
      variable.As<DateTimeVariable>() ? dateTimeData.GetDescription() : operand.GetDescription();
  return fmt::format("{} {} {}", variable->GetSMName(), SymbolOf(compareOperator),
                     againstNow ? "now" : other);
}
