#pragma once

#include "flowchart/flowchart.h"

// One variable's entry in a flowchart's saved state.
template <class T>
struct StoredVar {
  static void Describe(Type<StoredVar>& type) {
    type.Field("key", &StoredVar::key).Field("value", &StoredVar::value);
  }

  std::string key;
  T value{};
};

using DateTimeVar = StoredVar<DateTime>;

// The plain variables of a flowchart at one moment, as a record that can be stored.
struct FlowchartData {
  static void Describe(Type<FlowchartData>& type);

  static FlowchartData Encode(const Flowchart& flowchart);
  void Decode(Flowchart& flowchart) const;

  std::string flowchartName;
  std::vector<StoredVar<std::string>> stringVars;
  std::vector<StoredVar<int>> intVars;
  std::vector<StoredVar<float>> floatVars;
  std::vector<StoredVar<bool>> boolVars;
  std::vector<DateTimeVar> dateTimeVars;
};
