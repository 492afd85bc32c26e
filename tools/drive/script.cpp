/*
 * Turns a script's text into actions of the driver, one line at a time. RunScriptFile opens a file
 * and hands it to RunScript, which splits each line into words, notes it in driver.line, and then
 * either enters another file through RunScriptFile or passes the words to RunCommand. Whatever a
 * line throws leaves RunScript as a ScriptFailure that names the innermost line.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>

#include "drive/driver.h"
#include "drive/vocabulary.h"

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false, inQuotes = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char letter = line[i];
    if (!inQuotes && (letter == ' ' || letter == '\t' || letter == '\r')) {
      inWord = false;
      continue;
    }
    // A # within a word or within quotes is kept, since the opening quote has already begun a
    // word.
    if (!inWord && letter == '#') break;
    // A quote begins a word too, so "" gives an empty word and a"b c"d gives the one word ab cd.
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (letter == '"')
      inQuotes = !inQuotes;
    else if (inQuotes && letter == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
      words.back() += line[++i];
    else
      words.back() += letter;
  }
  if (inQuotes) throw LineFailure("expected a closing quote, found the end of the line");
  return words;
}

double ParseNumber(const std::string& word) {
  double number = 0;
  const char* end = word.data() + word.size();
  // from_chars takes no leading plus, so it is stepped over. The whole word must be used up, which
  // refuses 12px, and the negated comparison also refuses nan.
  const auto result = std::from_chars(word.data() + word.starts_with('+'), end, number);
  if (result.ec != std::errc() || result.ptr != end || !(std::abs(number) < 1e15))
    throw LineFailure(fmt::format("expected a number, found \"{}\"", word));
  return number;
}

void RunScript(Driver& driver, std::istream& lines, const std::filesystem::path& name, int depth) {
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      const std::vector<std::string> words = SplitWords(line);
      if (words.empty()) continue;
      driver.line = fmt::format("{}:{} {}", (name.parent_path().filename() / name.filename()).string(),
                                number, fmt::join(words, " "));
      if (words.size() == 2 && words[0] == "include")
        RunScriptFile(driver, name.parent_path() / words[1], depth + 1);
      else
        RunCommand(driver, words);
      // What the start logged is judged only once the script has made its opening announcements.
      if (words[0] != "allow-error") driver.FailOnErrors();
    } catch (const ScriptFailure&) {
      // Already has its place in front; the wider handler below would add the including line as
      // well.
      throw;
    } catch (const std::exception& failure) {
      throw ScriptFailure(fmt::format("{}:{}: {}", name.string(), number, failure.what()));
    }
  }
}

void RunScriptFile(Driver& driver, const std::filesystem::path& file, int depth) {
  std::ifstream lines(file);
  if (!lines || std::filesystem::is_directory(file))
    throw LineFailure(fmt::format("expected a script at {}, found none", file.string()));
  // The first script has depth 0, so 16 nested includes pass and the 17th fails. This is what ends
  // a script that includes itself.
  constexpr int kDeepestInclude = 16;
  if (depth > kDeepestInclude)
    throw LineFailure(
        fmt::format("expected an end to the includes, found {} including itself", file.string()));
  RunScript(driver, lines, file, depth);
}
