/*
 * Keeps the tables that lead from a class name or a type_info to the function describing that
 * class, and walks a description's chain of bases. Registering stores the function without calling
 * it; a lookup calls it.
 */
#include "engine/data/type_info.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace {

struct Registry {
  // The keys are views of strings held in `names`. Rehashing an unordered_map does not move its
  // elements, but changing or erasing a name would leave a key dangling.
  std::map<std::string_view, const TypeInfo& (*)()> byName;
  std::unordered_map<std::type_index, const TypeInfo& (*)()> byId;
  std::unordered_map<std::type_index, std::string> names;
};

Registry& TheRegistry() {
  // Built on first use, so registrations made during static initialization work in whatever order
  // the source files are initialized.
  static Registry registry;
  return registry;
}

}  // namespace

void TypeInfo::RunAfterLoad(void* value) const {
  // The base goes first, through toBase, since a base part may lie at another address than the
  // whole object.
  if (base) base->RunAfterLoad(toBase(value));
  if (afterLoad) afterLoad(value);
}

void TypeInfo::RunChecks(void* value, Checker& checker) const {
  if (base) base->RunChecks(toBase(value), checker);
  if (check) check(value, checker);
}

const OperationInfo* FindOperation(const TypeInfo& type, std::string_view name) {
  for (const OperationInfo& operation : type.operations)
    if (operation.name == name) return &operation;
  // The type's own operations are searched before its base's, so a derived one hides a base one of
  // the same name.
  return type.base ? FindOperation(*type.base, name) : nullptr;
}

const OperationInfo* FindOperation(const Object& object, std::string_view name) {
  return object.FindType() ? FindOperation(*object.FindType(), name) : nullptr;
}

std::vector<std::string> OperationNames(const TypeInfo& type) {
  std::vector<std::string> names = type.base ? OperationNames(*type.base) : std::vector<std::string>();
  for (const OperationInfo& operation : type.operations) names.emplace_back(operation.name);
  return names;
}

bool Types::Register(const std::type_info& id, const TypeInfo& (*describe)()) {
  // Names carry no namespace, so a::Item and b::Item collide here.
  if (!TheRegistry().byName.emplace(NameOf(id), describe).second)
    throw std::logic_error("Two types are registered as " + std::string(NameOf(id)));
  return TheRegistry().byId.emplace(id, describe).second;
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : &found->second();
}

const TypeInfo* Types::Find(const std::type_info& id) {
  const auto found = TheRegistry().byId.find(id);
  return found == TheRegistry().byId.end() ? nullptr : &found->second();
}

std::vector<std::string> Types::Names() {
  std::vector<std::string> names;
  for (const auto& [name, describe] : TheRegistry().byName) names.emplace_back(name);
  return names;
}

std::string_view Types::NameOf(const std::type_info& id) {
  std::string& name = TheRegistry().names[id];
  if (name.empty()) {
    // The demangler allocates with malloc, hence std::free. On failure it gives null, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), std::free);
    name = full ? full.get() : id.name();
    // The search starts at the first '<', so colons in template arguments do not count:
    // "ui::List<core::Item>" becomes "List<core::Item>".
    const size_t colon = name.rfind(':', name.find('<'));
    if (colon != std::string::npos) name.erase(0, colon + 1);
  }
  return name;
}
