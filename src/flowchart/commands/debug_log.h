#pragma once

#include "flowchart/command.h"
#include "flowchart/variables/variable_data.h"

enum class DebugLogType { Info, Warning, Error };
DESCRIBE_ENUM(DebugLogType, Info, Warning, Error);

// Writes a line to the log, with its markers filled in.
class DebugLog : public Command {
 public:
  static void Describe(Type<DebugLog>& type);
  void OnEnter() override;
  std::string GetSummary() const override { return logMessage.GetDescription(); }

 protected:
  // At this command's level.
  void Write(const std::string& line) const;

  DebugLogType logType = DebugLogType::Info;
  StringData logMessage;
};
