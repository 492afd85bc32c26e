#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/data/enum_info.h"
#include "engine/data/reference_kinds.h"
#include "flowchart/script_host.h"
#include "flowchart/variables/compare_operator.h"

// A Public variable can be read in other flowcharts' texts, and a Global one is shared by all of its key. A
// SaveManager one has a persistent variable's GUID as its key, and no value of its own.
enum class VariableScope { Private, Public, Global, SaveManager };
DESCRIBE_ENUM(VariableScope, Private, Public, Global, SaveManager);

enum class SetOperator { Assign, Negate, Add, Subtract, Multiply, Divide };
DESCRIBE_ENUM(SetOperator, Assign, Negate, Add, Subtract, Multiply, Divide);

// As scripts write them: "<=", "+=".
std::string_view SymbolOf(CompareOperator compareOperator);
std::string_view SymbolOf(SetOperator setOperator);

template <class Operator>
std::optional<Operator> OperatorOf(std::string_view symbol) {
  for (const int64_t value : DescribeEnum(Operator{}).values)
    if (SymbolOf(static_cast<Operator>(value)) == symbol) return static_cast<Operator>(value);
  return std::nullopt;
}

// A named value in a flowchart, whatever its type. The types are in variables.h.
class Variable : public Object {
 public:
  static void Describe(Type<Variable>& type);

  // A new variable that stands for "Collection/Name" or a GUID. Null when the save has no such variable.
  static std::unique_ptr<Variable> BindToSave(std::string_view reference);

  const std::string& Key() const { return key; }
  void SetKey(std::string value) { key = std::move(value); }
  VariableScope Scope() const { return scope; }
  void SetScope(VariableScope value) { scope = value; }
  // "Currency:Currency_0_Shells" for a saved variable, else the key.
  std::string GetSMName() const;

  virtual std::string ToString() const = 0;
  virtual bool Offers(CompareOperator compareOperator) const = 0;
  virtual bool Offers(SetOperator setOperator) const = 0;
  // The operand is of this variable's type. An operator that the type does not offer is logged as an error.
  virtual bool EvaluateWith(CompareOperator compareOperator, const Variable& operand) const = 0;
  virtual void ApplyWith(SetOperator setOperator, const Variable& operand) = 0;

  virtual void ReadValue(const Json& json, Reader& reader) = 0;
  virtual void NoteStartValue() = 0;
  // Writes the start value back.
  virtual void OnReset() = 0;

 protected:
  static void ReportInvalid(CompareOperator compareOperator);
  static void ReportInvalid(SetOperator setOperator);

 private:
  std::string key;
  VariableScope scope = VariableScope::Private;
};

// A command's field names a variable as `$visits`, or as `$Collection/Name` for one in the save.
class VariableReferenceKind : public HandleKind {
 public:
  explicit VariableReferenceKind(Wanted wanted) : HandleKind(wanted), wanted(wanted) {}
  void Read(const Json& json, void* value, Reader& reader) const override;

 private:
  Wanted wanted;
};

template <class T>
requires std::derived_from<T, Variable>
const ValueKind& KindFor(Handle<T>*) {
  static const VariableReferenceKind kind(Wanted::Of<T>());
  return kind;
}
