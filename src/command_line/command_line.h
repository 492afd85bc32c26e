#pragma once

#include <optional>
#include <string_view>

namespace CLI {
class App;
}

// How every program reads its command line, so that each answers alike: the help, and the version where there
// is one, go to standard output with status 0; whatever it does not take goes with its usage to standard
// error, with status 2. Returns the status to end with, or nothing when the program may go on.
std::optional<int> ReadCommandLine(CLI::App& line, int count, char** arguments);

// For a fault in what the program was given that only the program itself can see. Returns 2.
int RefuseCommandLine(const CLI::App& line, std::string_view problem);
