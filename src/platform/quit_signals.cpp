#include "platform/quit_signals.h"

#include <unistd.h>

#include <atomic>

namespace {

constexpr unsigned kGraceSeconds = 15;

// A signal handler cannot reach run state.
std::atomic<bool> signalled = false;

void OnSignal(int) {
  if (!signalled.exchange(true)) alarm(kGraceSeconds);
}

}  // namespace

QuitSignals::QuitSignals() {
  signalled = false;
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &earlierInterrupt);
  sigaction(SIGTERM, &action, &earlierTerminate);
  // A dropped connection or a file-size limit should fail the one write, not end the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &earlierInterrupt, nullptr);
  sigaction(SIGTERM, &earlierTerminate, nullptr);
  alarm(0);
}

bool QuitSignals::Take() { return signalled.exchange(false); }
