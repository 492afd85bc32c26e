#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace Vadu_Framework {

class Enumeration;

// One class of enumeration, with its members in declaration order.
struct EnumerationType {
  std::string fullName;
  std::vector<const Enumeration*> members;
};

// The base of enumerations whose members are objects with an id and a name. A subclass declares its members
// as constants, lists them in `static const EnumerationType& Definition()`, and returns that from Type().
// Authored as {id: 3}.
class Enumeration {
 public:
  static void Describe(::Type<Enumeration>& type);

  Enumeration() = default;
  Enumeration(int id, std::string name) : name(std::move(name)), id(id) {}
  virtual ~Enumeration() = default;

  int ID() const { return id; }
  void SetID(int value) { id = value; }
  // A member without a name takes that of the declared member with its id.
  const std::string& Name() const;
  void SetName(std::string value) { name = std::move(value); }

  // Of the same class and id.
  virtual bool Equals(const Enumeration* other) const;
  virtual int GetHashCode() const;
  virtual std::string ToString() const;
  // By id alone: -1, 0 or 1.
  virtual int CompareTo(const Enumeration& other) const;
  virtual const EnumerationType& Type() const = 0;

  friend bool operator==(const Enumeration& left, const Enumeration& right) { return left.Equals(&right); }

  static std::vector<const Enumeration*> GetMerbersOf(const EnumerationType& type) { return type.members; }
  static const Enumeration* GetMemberByID(const EnumerationType& type, int id);
  static const Enumeration* GetMemberByName(const EnumerationType& type, std::string_view name);
  // The enumerations of this layer itself. So far all of them belong to the layers above.
  static std::vector<const EnumerationType*> GetAllDefinitions() { return {}; }

  template <class T>
  static std::vector<const T*> GetMerbersOf() {
    std::vector<const T*> members;
    for (const Enumeration* member : T::Definition().members)
      members.push_back(static_cast<const T*>(member));
    return members;
  }
  template <class T>
  static const T* GetMemberByID(int id) {
    return static_cast<const T*>(GetMemberByID(T::Definition(), id));
  }
  template <class T>
  static const T* GetMemberByName(std::string_view name) {
    return static_cast<const T*>(GetMemberByName(T::Definition(), name));
  }

 private:
  mutable std::string name;
  int id = 0;
};

}  // namespace Vadu_Framework
