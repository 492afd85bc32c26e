#pragma once

#include <csignal>

// While this lives, SIGINT and SIGTERM ask the game to quit instead of ending it. A game too stuck to obey is
// still ended a little later.
class QuitSignals {
 public:
  QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;
  ~QuitSignals();

  // Whether one has come since the last call.
  bool Take();

 private:
  struct sigaction earlierInterrupt;
  struct sigaction earlierTerminate;
};
