#pragma once

#include <unordered_map>

#include "engine/data/resources.h"

// Every text in every language, with the command columns, as the cook gathers them. Game code reads it
// through Localisation.
class TextTable : public Record {
 public:
  static void Describe(Type<TextTable>& type);

  bool HasKey(std::string_view key) const { return rowOfKey.contains(key); }
  // Null when the key or the column is unknown, or the cell is empty.
  const std::string* Cell(std::string_view key, std::string_view column) const;

 private:
  void IndexRows();

  std::vector<std::string> columns;
  // A key, then its cells; empty ones at the end are left out.
  std::vector<std::vector<std::string>> rows;
  std::unordered_map<std::string_view, size_t> rowOfKey;
};
