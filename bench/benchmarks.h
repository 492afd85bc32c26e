#pragma once

#include <string_view>

// The main of a program of benchmarks: answers --help and refuses an unknown option as every program does,
// and passes the --benchmark_ options on.
int RunBenchmarks(int count, char** arguments, std::string_view name, std::string_view about);
