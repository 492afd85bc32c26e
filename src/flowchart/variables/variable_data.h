#pragma once

#include "engine/core/ordered_map.h"
#include "flowchart/variables/variables.h"

// A command's field that is authored as a constant or as a `$variable`. Writing goes to the variable when
// there is one.
template <class V>
struct VariableData {
  using T = typename V::ValueType;
  static void Describe(Type<VariableData>& type);

  VariableData(T constant = {}) : constant(std::move(constant)) {}

  T Value() const { return variable ? variable->Value() : constant; }
  void SetValue(const T& value) {
    if (variable)
      variable->SetValue(value);
    else
      constant = value;
  }
  // The variable's key, or the constant as text.
  std::string GetDescription() const;

  Handle<V> variable;
  T constant;
};

using BooleanData = VariableData<BooleanVariable>;
using IntegerData = VariableData<IntegerVariable>;
using FloatData = VariableData<FloatVariable>;
using StringData = VariableData<StringVariable>;

using StringVariablesDictionary = OrderedMap<std::string, StringData>;
using IntVariablesDictionary = OrderedMap<std::string, IntegerData>;
using FloatVariablesDictionary = OrderedMap<std::string, FloatData>;

// The same for a date, which it gives and takes as text.
struct DateTimeData {
  static void Describe(Type<DateTimeData>& type);

  // A constant that was never set reads as the minimum date.
  std::string Value() const;
  // A variable ignores a text that is no date.
  void SetValue(const std::string& text);
  operator std::string() const { return Value(); }
  std::string GetDescription() const { return dateTimeRef ? dateTimeRef->Key() : Value(); }

  Handle<DateTimeVariable> dateTimeRef;
  std::optional<std::string> dateTimeVal;
};

// The right-hand side of a comparison or an assignment: a variable, or a constant of any variable type.
struct Operand {
  static void Describe(Type<Operand>& type);

  const Variable* Get() const { return variable ? variable.Get() : constant.get(); }
  std::string GetDescription() const;

  Handle<Variable> variable;
  std::unique_ptr<Variable> constant;
};
