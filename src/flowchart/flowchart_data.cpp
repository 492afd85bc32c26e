/*
 * Copies a flowchart's variables into plain lists, one for each value type, and writes them back.
 * Encode sorts the variables by type with Collect; Decode goes through the flowchart's setters, so
 * their rules on missing keys and types hold here too.
 */
#include "flowchart/flowchart_data.h"

#include "engine/data/describe.h"

namespace {

template <class T>
std::vector<StoredVar<T>> Collect(const Flowchart& flowchart) {
  std::vector<StoredVar<T>> stored;
  for (const auto& variable : flowchart.Variables())
    if (const auto* typed = dynamic_cast<const TypedVariable<T>*>(variable.get()))
      stored.push_back({typed->Key(), typed->Value()});
  return stored;
}

}  // namespace

void FlowchartData::Describe(Type<FlowchartData>& type) {
  type.Field("flowchartName", &FlowchartData::flowchartName).Field("stringVars", &FlowchartData::stringVars);
  type.Field("intVars", &FlowchartData::intVars).Field("floatVars", &FlowchartData::floatVars);
  type.Field("boolVars", &FlowchartData::boolVars).Field("dateTimeVars", &FlowchartData::dateTimeVars);
}

FlowchartData FlowchartData::Encode(const Flowchart& flowchart) {
  return {flowchart.GetName(),       Collect<std::string>(flowchart), Collect<int>(flowchart),
          Collect<float>(flowchart), Collect<bool>(flowchart),        Collect<DateTime>(flowchart)};
}

void FlowchartData::Decode(Flowchart& flowchart) const {
  // The stored flowchartName isn't compared with the target, so the caller must choose the right
  // flowchart. Variables that the record doesn't mention keep their values.
  for (const auto& [key, value] : stringVars) flowchart.SetStringVariable(key, value);
  for (const auto& [key, value] : intVars) flowchart.SetIntegerVariable(key, value);
  for (const auto& [key, value] : floatVars) flowchart.SetFloatVariable(key, value);
  for (const auto& [key, value] : boolVars) flowchart.SetBooleanVariable(key, value);
  for (const auto& [key, value] : dateTimeVars) flowchart.SetDateTimeVariable(key, value);
}
