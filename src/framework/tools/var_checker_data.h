#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/data/resources.h"

// The keys of one namespace: names, and their values at the same places.
struct VarCheckerDataMember {
  // The names, then their values.
  using Table = std::array<std::vector<std::string>, 2>;

  static void Describe(Type<VarCheckerDataMember>& type);

  VarCheckerDataMember() = default;
  VarCheckerDataMember(std::vector<std::string> names, std::vector<std::string> values)
      : Variable(std::move(names)), Value(std::move(values)) {}
  explicit VarCheckerDataMember(const Table& table) : Variable(table[0]), Value(table[1]) {}

  // An empty or known name changes nothing.
  void AddVariable(const std::string& name, const std::string& value);
  void RemoveVariable(const std::string& name);
  void RemoveVariable(int index);

  std::vector<std::string> Variable;
  std::vector<std::string> Value;
};

// The catalogue of the keys that outside services know the game by, from which tools/keys writes the KeysFile
// classes. A new one holds the template: the names that every catalogue must have, with placeholder values.
class VarCheckerData : public Record {
 public:
  using IndexOrName = std::variant<int, std::string>;

  static void Describe(Type<VarCheckerData>& type);
  static VarCheckerData* Instance();

  VarCheckerData();

  // "System" is whatever the template has. `ColIndex` is the place there, or -1.
  bool IsSystemCollection(const IndexOrName& collection, int& ColIndex) const;
  bool IsSystemVar(const IndexOrName& collection, const IndexOrName& variable) const;
  std::optional<std::string> DefaultValue(int collection, int variable) const;
  std::optional<std::string> GetStativVar(const std::string& collection, const std::string& variable) const;

  // Gives the other catalogue whatever of the template it lacks.
  std::string UpdateJSON(VarCheckerData& toCompare) const;
  // The lines of a C++ header.
  std::vector<std::string> GenerateVarsFile() const;

  std::string comment;
  std::vector<std::string> Collections;
  std::vector<VarCheckerDataMember::Table> Vars;
  std::vector<VarCheckerDataMember> Class;
  std::vector<std::string> Namespace;

 private:
  std::optional<std::string> TemplateValue(const IndexOrName& collection, const IndexOrName& variable) const;
  const VarCheckerDataMember* FindMember(const IndexOrName& collection) const;
};
