/*
 * Loads the library on the first call and keeps the outcome, so a failure is not tried again and
 * later calls return null.
 */
#include "engine/audio/al_calls.h"

#include <memory>

#include "platform/log.h"

const AlCalls* Al() {
  static const std::unique_ptr<const AlCalls> calls = []() -> std::unique_ptr<const AlCalls> {
    try {
      return std::make_unique<const AlCalls>();
    } catch (const std::exception& error) {
      Log::Warning("{}", error.what());
      return nullptr;
    }
  }();
  return calls.get();
}
