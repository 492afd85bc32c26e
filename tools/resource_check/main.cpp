#include <fmt/format.h>

#include <fstream>

#include "cook/check.h"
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

// Checks the authored resources against all of the game's types. They must have been cooked already.
int main(int count, char** arguments) {
  if (count != 2) {
    fmt::print(stderr, "Usage: zukiholm-resource-check SOURCES\n");
    return 2;
  }
  Sources sources(arguments[1]);
  if (!sources.problems.Any()) {
    Settings::LoadDefaults(Files::ResourceFolder());
    const Engine engine;
    DeclareSprites(sources.names);
    CheckResources(sources);
  }
  EndRunState();
  sources.problems.Print();
  return sources.problems.Any() ? 1 : 0;
}
