#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/guid.h"

namespace Quenlow::ReroRarededed {

// The value of one variable that has been set.
class UserVariableBase {
 public:
  UserVariableBase(std::string id, std::optional<std::string> value)
      : value(std::move(value)), idVariable(std::move(id)) {}

  Guid IdVariable() const { return Guid::Parse(idVariable).value_or(Guid()); }
  void SetIdVariable(Guid id) { idVariable = id.ToString(); }
  const std::string& IdText() const { return idVariable; }
  int CompareTo(const UserVariableBase& other) const { return idVariable.compare(other.idVariable); }

  // Absent counts as never set.
  std::optional<std::string> value;

 private:
  std::string idVariable;
};

// The save as text: [{"value":"120","IdVariable":"<guid>"},...]
struct StoredList {
  static std::string Write(const std::vector<UserVariableBase>& elements);
  // Keeps whatever can be read, even of a text that is cut short; of a repeated GUID, the first.
  static StoredList Read(std::string_view text);

  std::vector<UserVariableBase> elements;
  // False when something had to be left out.
  bool isWhole = true;
};

}  // namespace Quenlow::ReroRarededed
