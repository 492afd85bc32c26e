#include <fmt/format.h>

#include <fstream>

#include "cook/check.h"
#include "cook/code_names.h"
#include "cook/sources.h"
#include "engine/core/engine.h"
#include "platform/files.h"
#include "platform/run_state.h"
#include "platform/settings.h"

namespace {

void DeclareSprites(Names& names) {
  std::ifstream index(Files::ResourceFolder() / "atlas/index.txt");
  for (std::string line; std::getline(index, line);) names.Declare("sprite", line.substr(0, line.find(' ')));
}

}  // namespace

// Checks the authored resources against all of the game's types, and against the names that the code spells
// out. They must have been cooked already.
int main(int count, char** arguments) {
  if (count != 2 && count != 3) {
    fmt::print(stderr, "Usage: zukiholm-resource-check SOURCES [CODE]\n");
    return 2;
  }
  Sources sources(arguments[1]);
  if (!sources.problems.Any()) {
    Settings::LoadDefaults(Files::ResourceFolder());
    const Engine engine;
    DeclareSprites(sources.names);
    if (count == 3) ExpectCodeNames(arguments[2], sources);
    CheckResources(sources);
  }
  EndRunState();
  sources.problems.Print();
  return sources.problems.Any() ? 1 : 0;
}
