/*
 * Fills in the variables of a message, writes it to the log at the chosen level and continues at
 * once.
 */
#include "flowchart/commands/debug_log.h"

#include "engine/data/describe.h"
#include "flowchart/flowchart.h"
#include "platform/log.h"

REGISTER_TYPE(DebugLog);

void DebugLog::Describe(Type<DebugLog>& type) {
  type.Field("logType", &DebugLog::logType)
      .Field("logMessage", &DebugLog::logMessage)
      .Shorthand("logMessage");
}

void DebugLog::OnEnter() {
  Write(GetFlowchart().SubstituteVariables(logMessage.Value()));
  Continue();
}

void DebugLog::Write(const std::string& line) const {
  // Indexed by DebugLogType, so the order has to match that enum; `at` throws for a value outside
  // it.
  constexpr std::array kLevels{LogLevel::Info, LogLevel::Warning, LogLevel::Error};
  Log::Write(kLevels.at(static_cast<size_t>(logType)), line);
}
