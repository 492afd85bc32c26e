/*
 * Runs the development server until SIGINT or SIGTERM arrives. The main thread only waits, while
 * the server answers on its own threads and stops when main leaves its scope.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "command_line/command_line.h"
#include "devserver/dev_server.h"

int main(int argc, char** argv) try {
  CLI::App app("Stands in for the maker's web site, on this machine only.", "zukiholm-devserver");
  std::string fixture = DevServer::DefaultFixture();
  int port = 3979;
  app.add_option("--fixture", fixture, "The file to answer from");
  app.add_option("--port", port, "0 takes any free one")->check(CLI::Range(0, 65535));
  if (const auto status = ReadCommandLine(app, argc, argv)) return *status;

  // Blocked before the server's threads start, so that only the wait below hears them.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const DevServer server(fixture, port);
  fmt::print("Serving. Start the game with --set web.host={}\n", server.Url());
  // Output to a pipe is buffered, and a script waiting for this line would otherwise not see it
  // while the server runs.
  std::fflush(stdout);
  int received = 0;
  sigwait(&stops, &received);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
