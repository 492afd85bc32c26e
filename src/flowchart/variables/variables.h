#pragma once

#include <array>

#include "flowchart/variables/variable.h"

// A variable that holds a T. Every type can be assigned and tested for equality; flags can also be negated,
// texts added to, and numbers take every operator.
template <class T>
class TypedVariable : public Variable {
 public:
  using ValueType = T;
  static void Describe(Type<TypedVariable>& type);

  // From wherever its scope keeps it. A saved value is never cached.
  T Value() const;
  void SetValue(const T& newValue);

  virtual bool Evaluate(CompareOperator compareOperator, const T& operand) const;
  virtual void Apply(SetOperator setOperator, const T& operand);

  std::string ToString() const override;
  bool Offers(CompareOperator compareOperator) const override;
  bool Offers(SetOperator setOperator) const override;
  bool EvaluateWith(CompareOperator compareOperator, const Variable& operand) const override;
  void ApplyWith(SetOperator setOperator, const Variable& operand) override;
  void ReadValue(const Json& json, Reader& reader) override;
  void NoteStartValue() override;
  void OnReset() override;

 private:
  T value{};
  T startValue{};
};

class BooleanVariable : public TypedVariable<bool> {};
class IntegerVariable : public TypedVariable<int> {};
class FloatVariable : public TypedVariable<float> {};
class StringVariable : public TypedVariable<std::string> {};

// A date and time. It is only ever earlier or later than another, never equal.
class DateTimeVariable : public TypedVariable<DateTime> {
 public:
  static constexpr std::array compareOperators{CompareOperator::GreaterThan, CompareOperator::LessThan};
  static constexpr std::array setOperators{SetOperator::Assign, SetOperator::Add, SetOperator::Subtract};

  using TypedVariable::Evaluate;
  // False, with an error, for a text that is no date.
  bool Evaluate(CompareOperator compareOperator, const std::string& text) const;
  // To add or subtract, the operand counts as the time since the minimum date.
  void Apply(SetOperator setOperator, const DateTime& operand) override;

  bool Offers(CompareOperator compareOperator) const override;
  bool Offers(SetOperator setOperator) const override;
};
