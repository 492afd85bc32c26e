/*
 * Hands the named event to the engine's analytics when that is enabled, and logs the name beside
 * the result.
 */
#include "utility/debug/analytics_helper.h"

#include "platform/engine_analytics.h"
#include "platform/log.h"

void Vadu_Framework::AnalyticsHelper::CustomEvent(std::string_view customEventName) {
  if (!EngineAnalytics::IsEnabled()) return;
  const auto result = EngineAnalytics::CustomEvent(customEventName);
  if (DebugResult) Log::Info("{} - {}", customEventName, EngineAnalytics::NameOf(result));
}
