/*
 * Gives objects made of an id and a name their identity and lookup. Equality and hash rest on
 * class and id, order on the id alone, and the name is a label that can be filled in from the
 * class's member list.
 */
#include "utility/enumeration.h"

#include <fmt/format.h>

#include "engine/data/describe.h"

namespace Vadu_Framework {

void Enumeration::Describe(::Type<Enumeration>& type) {
  type.Field("name", &Enumeration::name).Field("id", &Enumeration::id).Shorthand("id");
}

const std::string& Enumeration::Name() const {
  // The found name is kept in the mutable field, so later calls skip the search. SetID leaves it
  // as it is.
  if (name.empty())
    if (const Enumeration* declared = GetMemberByID(Type(), id)) name = declared->name;
  return name;
}

bool Enumeration::Equals(const Enumeration* other) const {
  return other && &other->Type() == &Type() && other->id == id;
}

int Enumeration::GetHashCode() const {
  // Unsigned arithmetic lets the product wrap without undefined behaviour.
  return static_cast<int>(static_cast<uint32_t>(id) * 397 ^ std::hash<std::string>()(Type().fullName));
}

std::string Enumeration::ToString() const {
  return fmt::format("{}, ID: {}, Name: {}", Type().fullName, id, Name());
}

int Enumeration::CompareTo(const Enumeration& other) const { return (id > other.id) - (id < other.id); }

const Enumeration* Enumeration::GetMemberByID(const EnumerationType& type, int id) {
  // With duplicate ids the first declared member wins.
  const auto found = std::ranges::find(type.members, id, &Enumeration::ID);
  return found == type.members.end() ? nullptr : *found;
}

const Enumeration* Enumeration::GetMemberByName(const EnumerationType& type, std::string_view name) {
  const auto found = std::ranges::find(type.members, name, &Enumeration::Name);
  return found == type.members.end() ? nullptr : *found;
}

}  // namespace Vadu_Framework
