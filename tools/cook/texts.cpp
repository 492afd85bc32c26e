/*
 * Collects the game's texts into one cooked table, which the first accepted call of DefineText
 * creates. A row is the key followed by one cell per column, in the order that TextColumns gives.
 * Cells come in by name but are stored by position, and the table's column names are written just
 * once, so the languages document must be in `sources` before the first text is defined. Problems
 * are reported to `sources.problems` rather than thrown, and only an empty or taken key keeps a
 * row out.
 */
#include "cook/texts.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "cook/sources.h"
#include "engine/data/resource_check.h"
#include "platform/text_tools.h"

namespace {

constexpr const char* kLanguages = "Texts/Languages";
constexpr const char* kTable = "Texts/Table";

std::vector<SourceValue>& RowsOf(Sources& sources, const Origin& origin) {
  if (!sources.documents.contains(kTable)) {
    const Json table{{"record", "TextTable"}, {"columns", TextColumns(sources)}, {"rows", Json::array()}};
    sources.documents[kTable] = SourceValue::From(table, origin);
  }
  return sources.documents[kTable].Find("rows")->items;
}

std::string CellOf(const TextCells& cells, const std::string& column) {
  const auto found = cells.find(column);
  return found == cells.end() ? "" : found->second;
}

// Only reports. The row is added even so, and the text of an unknown column is left out of it.
void CheckCells(Sources& sources, const Origin& origin, const std::string& key, const TextCells& cells) {
  const std::vector<std::string> columns = TextColumns(sources);
  for (const auto& [column, text] : cells)
    if (std::ranges::find(columns, column) == columns.end())
      sources.problems.Add(origin, UnknownName("text column", column, columns));
  for (const std::string& code : LanguageCodes(sources))
    if (TextTools::IsBlank(CellOf(cells, code)))
      sources.problems.Add(origin, fmt::format(R"("{}" has no text in "{}")", key, code));
  const std::string actor = CellOf(cells, "ActorID");
  // An empty ActorID passes, since it has no character to object to. Digits are the only ones
  // allowed, so "-1" is reported like a word.
  if (actor.find_first_not_of("0123456789") != std::string::npos)
    sources.problems.Add(
        origin,
        fmt::format(R"(the ActorID "{}" is no number; does a text with a comma lack its quotes?)", actor));
}

}  // namespace

std::vector<std::string> LanguageCodes(const Sources& sources) {
  std::vector<std::string> codes;
  const auto document = sources.documents.find(kLanguages);
  const SourceValue* list =
      document == sources.documents.end() ? nullptr : document->second.Find("languages");
  if (!list) return codes;
  // The order of this list becomes the order of the table's language columns. An entry without a
  // "code" gives no column.
  for (const SourceValue& language : list->items)
    if (const SourceValue* code = language.Find("code")) codes.push_back(code->Text());
  return codes;
}

std::vector<std::string> TextColumns(const Sources& sources) {
  std::vector<std::string> columns = LanguageCodes(sources);
  columns.insert(columns.end(), {"ActorID", "POSE", "EMOTION"});
  return columns;
}

void DefineText(Sources& sources, const Origin& origin, const std::string& key, const TextCells& cells) {
  if (key.empty()) return sources.problems.Add(origin, "a text needs a key");
  std::vector<SourceValue>& rows = RowsOf(sources, origin);
  if (!sources.names.Declare("text key", key)) {
    // Compares the first cell of each row, so no row may be empty. If the key was declared but has
    // no row here, the message names no place.
    const auto first =
        std::ranges::find(rows, key, [](const SourceValue& row) { return row.items[0].Text(); });
    const std::string where = first == rows.end() ? "" : " at " + first->origin.Text();
    return sources.problems.Add(origin, fmt::format(R"(the text key "{}" is already defined{})", key, where));
  }
  CheckCells(sources, origin, key, cells);

  Json row = Json::array({key});
  // Empty cells at the end are cut off, those in between stay to hold their position. With the
  // languages en and es, a text without commands ends as [key, en, es], while one with just an
  // EMOTION keeps two empty cells before it. The key is not empty, so the cutting stops there at
  // the latest.
  for (const std::string& column : TextColumns(sources)) row.push_back(CellOf(cells, column));
  // NOLINTNEXTLINE(readability-container-size-empty): empty() is false for every JSON string.
  while (row.back() == "") row.erase(row.size() - 1);
  rows.push_back(SourceValue::From(row, origin));
}
