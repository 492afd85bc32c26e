/*
 * Runs a program's argument parse and turns the exceptions of CLI11 into an exit status, sending
 * parse errors through the same RefuseCommandLine that a program calls for its own complaints.
 */
#include "command_line/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>

// A returned 0 still means stop: `--help` gives an optional that holds 0, so test whether there is
// a value.
std::optional<int> ReadCommandLine(CLI::App& line, int count, char** arguments) {
  try {
    line.parse(count, arguments);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // Help and version are told as errors that end well.
    if (error.get_exit_code() == 0) return line.exit(error);
    return RefuseCommandLine(line, error.what());
  }
}

int RefuseCommandLine(const CLI::App& line, std::string_view problem) {
  const std::string& name = line.get_name();
  std::cerr << name << ": " << problem << "\n"
            << CLI::Formatter().make_usage(&line, name) << "\"" << name << " --help\" says more.\n";
  return 2;
}
