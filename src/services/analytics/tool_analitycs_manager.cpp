/*
 * Init passes the start on to the linked AnalyticsManager, and CloudAnalytics holds the link back
 * until analytics reports that it has started. Without a link, Init does nothing.
 */
#include "services/analytics/tool_analitycs_manager.h"

#include "engine/data/describe.h"

REGISTER_TYPE(ToolAnalitycsManager);

void ToolAnalitycsManager::Describe(Type<ToolAnalitycsManager>& type) {
  type.Field("cloudAnalytics", &ToolAnalitycsManager::cloudAnalytics);
}

Handle<AnalyticsManager> ToolAnalitycsManager::CloudAnalytics() const {
  return AnalyticsManager::AnalyticsInitialized() ? cloudAnalytics : Handle<AnalyticsManager>();
}

void ToolAnalitycsManager::Init() {
  if (cloudAnalytics) cloudAnalytics->InitCloudService();
}
