#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cook/problems.h"

struct CsvRow {
  // The line on which it starts.
  Origin origin;
  std::vector<std::string> cells;
};

// Comma-separated values as spreadsheets write them. A cell in double quotes may hold commas, line breaks and
// doubled quotes. Rows without any text are left out.
std::vector<CsvRow> ParseCsv(std::string_view text, const Origin& file, Problems& problems);
