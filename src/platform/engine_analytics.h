#pragma once

#include <string>
#include <string_view>

#include "platform/analytics_parameter.h"

// The engine's own usage statistics, which are separate from the cloud service's.
namespace EngineAnalytics {

enum class Result { Ok, AnalyticsDisabled };

struct Switches {
  bool initializeOnStartup = true;
  bool enabled = true;
  bool deviceStatsEnabled = true;
  bool performanceReporting = true;
  bool limitUserTracking = false;
};

const Switches& GetSwitches();
void SetSwitches(const Switches& switches);
bool IsEnabled();

// Dropped while disabled.
Result CustomEvent(std::string_view name, const AnalyticsParameters& data = {});
std::string_view NameOf(Result result);
std::string UserId();

}  // namespace EngineAnalytics
