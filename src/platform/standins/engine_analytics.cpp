/*
 * Keeps the analytics switches for the run and logs custom events while `enabled` is on; the other
 * switches are stored and logged but do not change what CustomEvent does.
 */
#include "platform/engine_analytics.h"

#include "platform/device.h"
#include "platform/run_state.h"
#include "platform/standins/parameter_json.h"

const EngineAnalytics::Switches& EngineAnalytics::GetSwitches() { return RunState<Switches>(); }

void EngineAnalytics::SetSwitches(const Switches& switches) {
  // Replaces the whole set, so changing one switch means passing the others along with it.
  RunState<Switches>() = switches;
  ServiceLog::Record("engineAnalytics", "SetSwitches",
                     {{"initializeOnStartup", switches.initializeOnStartup},
                      {"enabled", switches.enabled},
                      {"deviceStatsEnabled", switches.deviceStatsEnabled},
                      {"performanceReporting", switches.performanceReporting},
                      {"limitUserTracking", switches.limitUserTracking}});
}

bool EngineAnalytics::IsEnabled() { return GetSwitches().enabled; }

EngineAnalytics::Result EngineAnalytics::CustomEvent(std::string_view name, const AnalyticsParameters& data) {
  // A refused event leaves nothing in the service log.
  if (!IsEnabled()) return Result::AnalyticsDisabled;
  ServiceLog::Record("engineAnalytics", "CustomEvent",
                     {{"event", name}, {"parameters", ParameterJson(data)}});
  return Result::Ok;
}

std::string_view EngineAnalytics::NameOf(Result result) {
  return result == Result::Ok ? "Ok" : "AnalyticsDisabled";
}

// Takes at most 8 characters of the device's id: "0123456789ab" gives "local-01234567".
std::string EngineAnalytics::UserId() { return "local-" + Device::Id().substr(0, 8); }
