#pragma once

#include <filesystem>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

class Driver;

using Words = std::span<const std::string>;

// A line that could not be carried out. The message says what was expected and what was found.
struct LineFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A LineFailure with its `file:line: ` in front.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Blanks separate words, double quotes join them, and a # at the start of a word begins a comment.
std::vector<std::string> SplitWords(std::string_view line);
double ParseNumber(const std::string& word);

// Both throw ScriptFailure. The depth counts the includes that led here.
void RunScript(Driver& driver, std::istream& lines, const std::filesystem::path& name, int depth = 0);
void RunScriptFile(Driver& driver, const std::filesystem::path& file, int depth = 0);
