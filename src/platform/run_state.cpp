/*
 * Stacks release functions; each is popped before it runs, so state that a destructor makes anew
 * is released too.
 */
#include "platform/run_state.h"

#include <vector>

namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void detail::AtRunEnd(void (*release)()) { Releases().push_back(release); }

void EndRunState() {
  while (!Releases().empty()) {
    auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}
