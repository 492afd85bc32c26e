/*
 * Reads a table from front to back through one shrinking view, off which the helpers cut what they
 * have read. Faulty quotes go to the problems, and reading carries on with the next cell.
 */
#include "cook/csv.h"

#include <algorithm>

#include "platform/text_tools.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Take(std::string_view& rest, std::string_view start) {
  if (!rest.starts_with(start)) return false;
  rest.remove_prefix(start.size());
  return true;
}

std::string_view TakeUntil(std::string_view& rest, std::string_view stops) {
  const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
  rest.remove_prefix(taken.size());
  return taken;
}

std::string TakeCell(std::string_view& rest, const Origin& origin, Problems& problems) {
  if (!Take(rest, "\"")) return std::string(TakeUntil(rest, ",\n"));
  // For "a ""b""" the first piece is a and a space, each doubled quote adds one quote and the text
  // behind it, and the last quote closes the cell: a "b".
  std::string cell(TakeUntil(rest, "\""));
  while (Take(rest, "\"\"")) cell.append("\"").append(TakeUntil(rest, "\""));
  if (!Take(rest, "\"")) problems.Add(origin, "a quote is never closed");
  if (!TakeUntil(rest, ",\n").empty())
    problems.Add(origin, "text follows a closing quote; write a quote inside quotes twice");
  return cell;
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, const Origin& file, Problems& problems) {
  Take(text, kByteOrderMark);
  const std::string plain = TextTools::Replace(text, "\r\n", "\n");
  std::string_view rest = plain;
  std::vector<CsvRow> rows;
  for (int line = 1; !rest.empty(); ++line) {
    CsvRow row{file.AtLine(line), {}};
    do {
      row.cells.push_back(TakeCell(rest, row.origin, problems));
      line += static_cast<int>(std::ranges::count(row.cells.back(), '\n'));
    } while (Take(rest, ","));
    Take(rest, "\n");
    if (!std::ranges::all_of(row.cells, TextTools::IsBlank)) rows.push_back(std::move(row));
  }
  return rows;
}
