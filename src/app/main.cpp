/*
 * Reads the command line into the options, runs the game until it quits, and turns an exception
 * into a line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/game_run.h"
#include "command_line/command_line.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/start_error.h"

int main(int argc, char** argv) try {
  PlatformOptions options;
  std::string scene;
  CLI::App commandLine("Zukiholm: a calm island that changes by the hour.", "zukiholm");
  commandLine.set_version_flag("--version", "Zukiholm " + Device::AppVersion());
  // The parser keeps references to `options` and `scene` and fills them during ReadCommandLine, so
  // GameRun must come after it.
  commandLine.add_option("--data-dir", options.dataFolder, "Where the island is saved")->type_name("DIR");
  commandLine.add_option("--scene", scene, "Start in a developer scene")->type_name("NAME");
  // A returned status, even 0, ends the program before GameRun is built.
  if (const auto status = ReadCommandLine(commandLine, argc, argv)) return *status;
  GameRun(options, scene).Play();
} catch (const StartError& error) {
  fmt::print(stderr, "zukiholm: {}\n", error.what());
  Desktop::Alert(error.what());
  return 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "zukiholm: {}\n", error.what());
  return 1;
}
