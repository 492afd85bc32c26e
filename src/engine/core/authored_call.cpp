/*
 * Calls described operations by name or from authored data, and converts their arguments. Invoke
 * and CallOperation both end in Call, which fits the argument list to the operation. The As
 * functions turn whatever type was given into the one asked for, and fall back to 0, empty text or
 * null.
 */
#include "engine/core/authored_call.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/guard.h"
#include "engine/core/work_notes.h"
#include "engine/data/type_info.h"

namespace {

void Call(Object& target, const OperationInfo& operation, std::span<const Argument> given) {
  std::vector<Argument> arguments(given.begin(), given.end());
  // Missing arguments become empty ones and surplus ones are cut: one given for two parameters
  // leaves the second empty.
  arguments.resize(operation.parameters.size());
  Guarded(operation.name, &target, [&] { operation.invoke(target, arguments); });
}

}  // namespace

int64_t Argument::AsInteger() const {
  if (auto* integer = std::get_if<int64_t>(&value)) return *integer;
  const double number = AsNumber();
  // Casting a number outside the range of int64_t is undefined, so it gives 0, as does NaN, which
  // fails both comparisons. 2.9 gives 2.
  return number > -9e18 && number < 9e18 ? static_cast<int64_t>(number) : 0;
}

double Argument::AsNumber() const {
  if (auto* number = std::get_if<double>(&value)) return *number;
  if (auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
  if (auto* flag = std::get_if<bool>(&value)) return *flag;
  auto* text = std::get_if<std::string>(&value);
  if (!text) return 0;
  // from_chars leaves this value alone when it finds no number: "true" stays 1, "abc" stays 0, and
  // "12px" gives 12.
  double parsed = *text == "true" || *text == "True";
  std::from_chars(text->data(), text->data() + text->size(), parsed);
  return parsed;
}

std::string Argument::AsText() const {
  if (auto* text = std::get_if<std::string>(&value)) return *text;
  if (auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  if (auto* integer = std::get_if<int64_t>(&value)) return fmt::to_string(*integer);
  if (auto* number = std::get_if<double>(&value)) return fmt::to_string(*number);
  return {};
}

Object* Argument::AsObject() const {
  auto* ref = std::get_if<ObjectRef>(&value);
  return ref ? ref->Find() : nullptr;
}

void AuthoredCall::Invoke(std::span<const Argument> offered) const {
  Object* object = target.Find();
  if (!object || !operation) return;
  WorkNotes::Note("call", operation->name, object);
  // The author's list replaces the offered one whole; the two are never merged.
  Call(*object, *operation, arguments.empty() ? offered : arguments);
}

// Takes its own copy of the list, because a call may free whatever held it.
// NOLINTNEXTLINE(performance-unnecessary-value-param): that copy.
void InvokeAll(std::vector<AuthoredCall> calls, std::initializer_list<Argument> offered) {
  for (const AuthoredCall& call : calls) call.Invoke(offered);
}

bool CallOperation(Object& target, std::string_view name, std::span<const Argument> arguments) {
  const OperationInfo* operation = FindOperation(target, name);
  if (operation) Call(target, *operation, arguments);
  return operation != nullptr;
}
