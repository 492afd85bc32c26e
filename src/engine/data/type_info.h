#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/authored_call.h"
#include "engine/data/json.h"

class Checker;
class Reader;
class ValueKind;

struct FieldInfo {
  void* In(void* owner) const { return address(owner, member); }

  std::string_view name;
  // A function, so that a type can hold a list of itself.
  const ValueKind& (*kind)();
  void* (*address)(void* owner, std::ptrdiff_t member);
  std::ptrdiff_t member;
  // What its text, or each of its texts, must be the name of; empty for anything.
  std::string_view category;
};

struct OperationInfo {
  std::string_view name;
  // One reader of an authored argument per parameter.
  std::vector<Argument (*)(const Json&, Reader&)> parameters;
  std::function<void(Object&, std::span<const Argument>)> invoke;
};

// What a type's Describe said. Loading, copying, record JSON, calls by name and the resource check all read
// this.
struct TypeInfo {
  // Visits the base's fields first. `value` points at this exact type.
  template <class Visit>
  void ForEachField(void* value, Visit&& visit) const {
    if (base) base->ForEachField(toBase(value), visit);
    for (const FieldInfo& field : fields) visit(field, field.In(value));
  }
  void RunAfterLoad(void* value) const;
  void RunChecks(void* value, Checker& checker) const;

  std::string_view name;
  const TypeInfo* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::string_view shorthand;
  std::function<void(void*, const Json&, Reader&)> read;
  std::function<void(void*)> afterLoad;
  std::function<void(void*, Checker&)> check;
  // Null for anything but a concrete Object.
  Object* (*create)() = nullptr;
  // Fixed step, update, after-update: the frame loop skips components that would do nothing.
  std::array<bool, 3> overridesStep{};
};

const OperationInfo* FindOperation(const TypeInfo& type, std::string_view name);
const OperationInfo* FindOperation(const Object& object, std::string_view name);
std::vector<std::string> OperationNames(const TypeInfo& type);

// Every type with a REGISTER_TYPE. Filled before main and never changed after.
namespace Types {

bool Register(const std::type_info& id, const TypeInfo& (*describe)());
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& id);
// Sorted.
std::vector<std::string> Names();
// Of any class, registered or not, without its namespace.
std::string_view NameOf(const std::type_info& id);

}  // namespace Types
