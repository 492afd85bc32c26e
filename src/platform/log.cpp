/*
 * Keeps one logger and one optional listener behind a single lock, both made at first use. Each
 * line goes to stderr if its level is high enough, then to the listener in any case.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace {

struct Output {
  Output() {
    logger.set_pattern("%^%l%$: %v");
    logger.set_level(spdlog::level::info);
  }

  // Recursive because the listener is called with the lock held: it may log a line itself without
  // a deadlock.
  std::recursive_mutex mutex;
  // An _st sink has no lock of its own, so the mutex must cover writing.
  spdlog::logger logger{"zukiholm", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(LogLevel, std::string_view)> listener;
};

Output& TheOutput() {
  static Output output;
  return output;
}

spdlog::level::level_enum Convert(LogLevel level) {
  // In LogLevel's order, which indexes it.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                   spdlog::level::warn, spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  Output& output = TheOutput();
  std::lock_guard lock(output.mutex);
  output.logger.log(Convert(level), line);
  if (output.listener) output.listener(level, line);
}

void Log::SetPrintLevel(LogLevel level) { TheOutput().logger.set_level(Convert(level)); }

void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
  Output& output = TheOutput();
  std::lock_guard lock(output.mutex);
  output.listener = std::move(listener);
}
