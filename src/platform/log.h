#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

enum class LogLevel { Debug, Info, Warning, Error };

// The program's one log, safe on any thread. An error that a test or a play script did not announce fails it.
namespace Log {

void Write(LogLevel level, std::string_view line);
// Lines below this level are not printed; the listener still hears them.
void SetPrintLevel(LogLevel level);
void SetListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Log
