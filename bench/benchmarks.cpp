/*
 * Splits a benchmark program's command line between two parsers: the program's own answers first
 * and keeps the words it does not know, and the benchmark library then takes its options from
 * those.
 */
#include "benchmarks.h"

#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "command_line/command_line.h"

int RunBenchmarks(int count, char** arguments, std::string_view name, std::string_view about) {
  CLI::App line{std::string(about), std::string(name)};
  line.allow_extras();
  line.footer(
      "Takes the options of the benchmark library, such as --benchmark_filter=REGEX and "
      "--benchmark_list_tests=true.");
  if (const auto status = ReadCommandLine(line, count, arguments)) return *status;

  std::vector<std::string> passed = line.remaining();
  std::vector<char*> words{arguments[0]};
  for (std::string& word : passed) words.push_back(word.data());
  int left = static_cast<int>(words.size());
  benchmark::Initialize(&left, words.data());
  // Initialize removes the options it knows and lowers left, so 1 means only the program's name
  // remains.
  if (left > 1) return RefuseCommandLine(line, "unknown option " + std::string(words[1]));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
