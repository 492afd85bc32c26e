/*
 * Turns the sheet of texts into text definitions, one for each row below the header, keyed by the
 * row's first cell. The header is checked first, because its cells name the columns for the rows
 * that follow, and a header that fails stops the step before a text is defined.
 */
#include "cook/csv.h"
#include "cook/sources.h"
#include "cook/texts.h"
#include "engine/data/resource_check.h"

namespace {

constexpr const char* kSheet = "Texts/Texts.csv";

bool CheckHeader(Sources& sources, const CsvRow& header) {
  if (header.cells[0] != "STRING ID") {
    sources.problems.Add(header.origin, R"(the first row must start with "STRING ID")");
    return false;
  }
  const std::vector<std::string> known = TextColumns(sources);
  for (size_t i = 1; i < header.cells.size(); ++i) {
    if (std::ranges::find(known, header.cells[i]) != known.end()) continue;
    sources.problems.Add(header.origin, UnknownName("text column", header.cells[i], known));
    return false;
  }
  return true;
}

// A row may stop short of the command columns.
void ReadRow(Sources& sources, const CsvRow& header, const CsvRow& row) {
  // A longer row is refused whole, since the loop below would look for column names past the
  // header's end.
  if (row.cells.size() > header.cells.size())
    return sources.problems.Add(row.origin,
                                "more cells than columns; does a text with a comma lack its quotes?");
  TextCells cells;
  for (size_t i = 1; i < row.cells.size(); ++i) cells[header.cells[i]] = row.cells[i];
  DefineText(sources, row.origin, row.cells[0], cells);
}

void GatherTexts(Sources& sources) {
  // Having no sheet is no error.
  if (sources.FilesIn(kSheet, "").empty()) return;
  const std::vector<CsvRow> rows = ParseCsv(sources.Read(kSheet), sources.OriginOf(kSheet), sources.problems);
  if (rows.empty() || !CheckHeader(sources, rows[0])) return;
  for (size_t i = 1; i < rows.size(); ++i) ReadRow(sources, rows[0], rows[i]);
}
REGISTER_COOK_STEP(GatherTexts);

}  // namespace
