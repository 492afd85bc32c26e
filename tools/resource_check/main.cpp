/*
 * Loads the authored resources, checks them and prints the problems, with exit code 1 if there are
 * any and 0 if not. Sources carries the names and problems from step to step, so sprite names are
 * declared before CheckResources runs.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

#include "command_line/command_line.h"
#include "cook/check.h"
#include "cook/code_names.h"
#include "cook/sources.h"
#include "engine/core/engine.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/settings.h"

namespace {

// Takes the text before the first space of each index line: "hero 0 0" declares "hero". A line
// without a space is taken whole.
void DeclareSprites(Names& names) {
  std::ifstream index(Files::ResourceFolder() / "atlas/index.txt");
  for (std::string line; std::getline(index, line);) names.Declare("sprite", line.substr(0, line.find(' ')));
}

}  // namespace

int main(int count, char** arguments) {
  CLI::App line(
      "Checks the authored resources against all of the game's types, and against the names that the "
      "code spells out. They must have been cooked already.",
      "zukiholm-resource-check");
  std::string sourceFolder, codeFolder;
  line.add_option("SOURCES", sourceFolder, "The authored resources")
      ->required()
      ->check(CLI::ExistingDirectory);
  line.add_option("CODE", codeFolder, "The game's sources, whose names of resources must exist")
      ->check(CLI::ExistingDirectory);
  if (const auto status = ReadCommandLine(line, count, arguments)) return *status;
  Sources sources(sourceFolder);
  // Problems found while loading skip the further checks, but are still printed and still give
  // exit code 1.
  if (!sources.problems.Any()) {
    Settings::LoadDefaults(Files::ResourceFolder());
    const Engine engine;
    DeclareSprites(sources.names);
    if (!codeFolder.empty()) ExpectCodeNames(codeFolder, sources);
    CheckResources(sources);
  }
  EndRunState();
  sources.problems.Print();
  return sources.problems.Any() ? 1 : 0;
}
