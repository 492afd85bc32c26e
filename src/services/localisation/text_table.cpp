/*
 * Finds a cell by key and column heading, using an index of the rows that is built after loading.
 */
#include "services/localisation/text_table.h"

#include "engine/data/describe.h"

REGISTER_TYPE(TextTable);

void TextTable::Describe(Type<TextTable>& type) {
  type.Field("columns", &TextTable::columns).Field("rows", &TextTable::rows).AfterLoad(&TextTable::IndexRows);
}

const std::string* TextTable::Cell(std::string_view key, std::string_view column) const {
  const auto row = rowOfKey.find(key);
  const auto heading = std::ranges::find(columns, column);
  if (row == rowOfKey.end() || heading == columns.end()) return nullptr;
  const std::vector<std::string>& cells = rows[row->second];
  // Cell 0 is the key, so with the columns "en" and "es", "es" is at 2. A shortened row may end
  // before that.
  const size_t place = 1 + (heading - columns.begin());
  return place < cells.size() && !cells[place].empty() ? &cells[place] : nullptr;
}

void TextTable::IndexRows() {
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].empty()) rowOfKey.emplace(rows[i][0], i);
}
